// Figures of the game in headless Chromium on this machine: the site's download size
// compressed, the time from navigation to the home screen's first frame, the frame times while
// the home screen and the character choice play, and the WebAssembly memory at its peak.
//   MOONBREW_WEB_SITE   the built site (build/web/site)
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { Browser } from './Browser.mjs';
import { serve } from './SiteServer.mjs';

const site = process.env.MOONBREW_WEB_SITE;
const pause = seconds => new Promise(resolve => setTimeout(resolve, seconds * 1000));
const megabytes = bytes => (bytes / (1024 * 1024)).toFixed(2) + ' MB';

let compressed = 0;
for (const file of readdirSync(site)) {
  const size = gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
  console.log(`  ${file}: ${megabytes(size)} compressed`);
  compressed += size;
}
console.log(`site download, gzip -9: ${megabytes(compressed)}`);

const { server, url } = await serve(site);
const browser = await Browser.launch();
try {
  await browser.emulate(2340, 1080);
  // The first scene's first frame, then the home screen's, after the splash has had its time.
  const firstFrames = [];
  for (let run = 0; run < 3; ++run) {
    await browser.navigate(url + '?run=' + run);
    await browser.waitFor('window.moonbrewScenes && window.moonbrewScenes["02_HomeScreen"]', 60,
                          'the home screen');
    const scenes = await browser.evaluate('window.moonbrewScenes');
    firstFrames.push([Math.min(...Object.values(scenes)), scenes['02_HomeScreen']]);
  }
  const median = column => firstFrames.map(times => times[column]).sort((a, b) => a - b)[1];
  console.log(`navigation to the first scene's first frame, median of 3: ${(median(0) / 1000).toFixed(2)} s`);
  console.log(`navigation to the home screen's first frame, median of 3: ${(median(1) / 1000).toFixed(2)} s`);

  await pause(4);
  await browser.evaluate('window.moonbrewFrameTimes.length = 0');
  await pause(6);
  await browser.tap(928, 795);
  await pause(6);
  const times = (await browser.evaluate('window.moonbrewFrameTimes')).sort((a, b) => a - b);
  const at = share => times[Math.min(times.length - 1, Math.floor(share * times.length))];
  console.log(`frame time over ${times.length} frames in 12 s (home screen, then the character choice): ` +
              `median ${at(0.5).toFixed(2)} ms, 99th percentile ${at(0.99).toFixed(2)} ms`);
  const memory = await browser.evaluate('Module.HEAPU8.buffer.byteLength');
  console.log(`WebAssembly memory at its peak: ${megabytes(memory)}`);
} finally {
  await browser.close();
  server.close();
}
