// Figures of the game in headless Chromium on this machine: the site's download size
// compressed, and for each way of drawing (our compositor into one streaming texture, and WebGL
// through SDL's GLES2 renderer) the time from navigation to the first scene's and the home
// screen's first frame, the game's work in a frame and the time between frames on the home
// screen and in the cauldron, and the WebAssembly memory at its peak on each of those pages.
//   MOONBREW_WEB_SITE   the built site (build/web/site)
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';

import { Browser } from './Browser.mjs';
import { serve } from './SiteServer.mjs';

const site = process.env.MOONBREW_WEB_SITE;
const pause = seconds => new Promise(resolve => setTimeout(resolve, seconds * 1000));
const megabytes = bytes => (bytes / (1024 * 1024)).toFixed(2) + ' MB';
const home = '02_HomeScreen';
const busy = '06_PotionMaking';

let compressed = 0;
for (const file of readdirSync(site, { recursive: true })) {
  const path = join(site, file);
  let bytes;
  try {
    bytes = readFileSync(path);
  } catch {
    continue; // a folder
  }
  const size = gzipSync(bytes, { level: 9 }).length;
  console.log(`  ${file}: ${megabytes(size)} compressed`);
  compressed += size;
}
console.log(`site download, gzip -9: ${megabytes(compressed)}`);

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
function spread(times) {
  const sorted = [...times].sort((a, b) => a - b);
  const at = share => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
  return `median ${at(0.5).toFixed(2)} ms, 99th percentile ${at(0.99).toFixed(2)} ms (${sorted.length} frames)`;
}

// The game's own work in each frame, and the time from one animation frame to the next as the
// page sees it (which holds the browser's drawing of the canvas too), over some seconds.
async function frames(browser, seconds) {
  await browser.evaluate(`window.moonbrewFrameTimes.length = 0; window.benchGaps = [];
    (() => { let last = performance.now(); const end = last + ${seconds * 1000};
      const step = now => { window.benchGaps.push(now - last); last = now;
                            if (now < end) requestAnimationFrame(step); };
      requestAnimationFrame(step); })()`);
  await pause(seconds + 0.5);
  return { work: await browser.evaluate('window.moonbrewFrameTimes.slice()'),
           gaps: await browser.evaluate('window.benchGaps.slice()') };
}

const { server, url } = await serve(site);
for (const renderer of ['software', 'gpu']) {
  const browser = await Browser.launch();
  let drawing = '';
  browser.on('Runtime.consoleAPICalled', ({ args }) => {
    const text = args.map(arg => arg.value ?? '').join(' ');
    if (text.includes('Drawing with')) drawing = text;
  });
  try {
    await browser.emulate(2340, 1080);
    const firstScene = [];
    const firstHome = [];
    for (let run = 0; run < 3; ++run) {
      await browser.navigate(`${url}?renderer=${renderer}&run=${run}`);
      await browser.waitFor(`window.moonbrewScenes && window.moonbrewScenes["${home}"]`, 120, 'the home screen');
      const scenes = await browser.evaluate('window.moonbrewScenes');
      firstScene.push(Math.min(...Object.values(scenes)));
      firstHome.push(scenes[home]);
    }
    console.log(`${renderer}: ${drawing.replace(/^\[\w+\] /, '')}`);
    console.log(`${renderer}: navigation to the first scene's first frame, median of 3: ${(median(firstScene) / 1000).toFixed(2)} s`);
    console.log(`${renderer}: navigation to the home screen's first frame, median of 3: ${(median(firstHome) / 1000).toFixed(2)} s`);
    await pause(4);
    const atHome = await frames(browser, 8);
    console.log(`${renderer}: home screen, the game's work in a frame: ${spread(atHome.work)}`);
    console.log(`${renderer}: home screen, time between frames: ${spread(atHome.gaps)}`);
    const homeMemory = await browser.evaluate('Module.HEAPU8.buffer.byteLength');
    console.log(`${renderer}: WebAssembly memory at its peak on the home screen: ${megabytes(homeMemory)}`);
    await browser.navigate(`${url}?renderer=${renderer}&scene=${busy}`);
    await browser.waitFor(`document.body.dataset.scene === "${busy}"`, 120, 'the cauldron');
    await pause(3);
    const inCauldron = await frames(browser, 8);
    console.log(`${renderer}: cauldron, the game's work in a frame: ${spread(inCauldron.work)}`);
    console.log(`${renderer}: cauldron, time between frames: ${spread(inCauldron.gaps)}`);
    const memory = await browser.evaluate('Module.HEAPU8.buffer.byteLength');
    console.log(`${renderer}: WebAssembly memory at its peak in the cauldron: ${megabytes(memory)}`);
  } finally {
    await browser.close();
  }
}
server.close();
