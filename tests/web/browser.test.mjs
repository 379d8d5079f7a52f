// The game in Debian's Chromium, headless, on a phone's and a tablet's screen with touch: it
// loads to the home screen and looks as on the desktop, taps and the browser's back work, the
// saved progress survives a reload, storage that is refused leaves a game that plays, a file
// missing shows the failure picture, and the autoplay plays through to a golden creature. Any
// error in the browser's console fails the run. With MOONBREW_WEB_BENCH set it measures instead.
//   MOONBREW_WEB_SITE   the built site (build/web/site)
//   MOONBREW_DESKTOP    the desktop program, for the reference pictures
//   MOONBREW_WEB_SHOTS  where to keep the browser's pictures (optional)
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { Browser } from './Browser.mjs';
import { difference, readPng } from './Picture.mjs';
import { serve } from './SiteServer.mjs';

const site = process.env.MOONBREW_WEB_SITE;
const desktop = process.env.MOONBREW_DESKTOP;
const shots = process.env.MOONBREW_WEB_SHOTS;
const scratch = mkdtempSync(join(tmpdir(), 'moonbrew-web-'));

// A phone and a tablet, sideways; where their home screen's buttons are, in page pixels.
const screens = [
  { width: 2340, height: 1080, play: [928, 795], sound: [2209, 127], credits: [1989, 127] },
  { width: 2048, height: 1536, play: [768, 1041], sound: [1935, 127] },
];
const home = '02_HomeScreen';
const creatures = readdirSync(new URL('../../content/resources/PotionRecipes/Creatures', import.meta.url)).length;
// Long enough for the home screen's entrance to settle, in the browser and on the desktop.
const settleSeconds = 4;

let address;
let server;
before(async () => {
  assert.ok(site && desktop, 'MOONBREW_WEB_SITE and MOONBREW_DESKTOP name the site and program');
  ({ server, url: address } = await serve(site));
});
after(() => {
  server.close();
  rmSync(scratch, { recursive: true, force: true });
});

const pause = seconds => new Promise(resolve => setTimeout(resolve, seconds * 1000));
const sceneIs = name => `document.body.dataset.scene === ${JSON.stringify(name)}`;

function keep(picture, name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  writeFileSync(join(shots, name), picture);
}

// The desktop's offscreen picture of the home screen at that size, settled as long.
function desktopHome(width, height) {
  const file = join(scratch, `desktop-${width}x${height}.png`);
  execFileSync(desktop, ['--headless', '--window', `${width}x${height}`, '--scene', home,
                         '--seconds', String(settleSeconds), '--prefs', join(scratch, 'prefs.sqlite3'),
                         '--log-level', 'error', '--screenshot', file]);
  return readFileSync(file);
}

async function withBrowser(screen, work) {
  const browser = await Browser.launch();
  try {
    await browser.emulate(screen.width, screen.height);
    await work(browser);
    assert.deepEqual(browser.problems, [], 'the browser console showed errors');
  } finally {
    await browser.close();
  }
}

async function openHome(browser, query = '') {
  await browser.navigate(address + query);
  await browser.waitFor(sceneIs(home), 180, 'the home screen');
  await pause(settleSeconds);
}

describe('the game in a browser', { skip: Boolean(process.env.MOONBREW_WEB_BENCH) }, () => {
  for (const screen of screens) {
    test(`reaches the home screen at ${screen.width}x${screen.height} looking as on the desktop`,
         () => withBrowser(screen, async browser => {
      await openHome(browser);
      const shown = await browser.screenshot();
      keep(shown, `home-${screen.width}x${screen.height}.png`);
      const reference = desktopHome(screen.width, screen.height);
      keep(reference, `home-${screen.width}x${screen.height}-desktop.png`);
      const apart = difference(readPng(shown), readPng(reference));
      assert.ok(apart.mean < 6 && apart.farShare < 0.03,
                `the browser's picture differs from the desktop's: ${JSON.stringify(apart)}`);
    }));

    test(`taps go from Play to the character choice at ${screen.width}x${screen.height}`,
         () => withBrowser(screen, async browser => {
      await openHome(browser);
      await browser.tap(...screen.play);
      await browser.waitFor(sceneIs('03_CharacterSelection'), 60, 'the character choice');
      await pause(2);
      keep(await browser.screenshot(), `choice-${screen.width}x${screen.height}.png`);
    }));
  }

  test('the browser\'s back goes back, and asks before leaving the game',
       () => withBrowser(screens[0], async browser => {
    await openHome(browser);
    const atHome = readPng(await browser.screenshot());
    await browser.tap(...screens[0].credits);
    await browser.waitFor(sceneIs('Credits'), 60, 'the credits');
    await browser.evaluate('history.back()');
    await browser.waitFor(sceneIs(home), 60, 'the home screen after the browser\'s back');
    await pause(2);
    await browser.evaluate('history.back()');
    await pause(1.5);
    const asking = await browser.screenshot();
    keep(asking, 'leaving-2340x1080.png');
    assert.equal(await browser.evaluate(sceneIs(home)), true, 'the page stayed on the game');
    assert.ok(difference(atHome, readPng(asking)).farShare > 0.05,
              'the back key on the home screen shows the question to leave');
    // Back once more answers no: the game stays.
    await browser.evaluate('history.back()');
    await pause(1.5);
    assert.ok(difference(atHome, readPng(await browser.screenshot())).farShare < 0.05,
              'the question went away');
  }));

  test('the sound setting survives a reload', () => withBrowser(screens[0], async browser => {
    await openHome(browser);
    const on = readPng(await browser.screenshot());
    await browser.tap(...screens[0].sound);
    await pause(1.5);
    const off = readPng(await browser.screenshot());
    await browser.reload();
    await browser.waitFor(sceneIs(home), 180, 'the home screen after the reload');
    await pause(settleSeconds);
    const reloaded = readPng(await browser.screenshot());
    const button = region => crop(region, screens[0].sound, 70);
    assert.ok(difference(button(on), button(off)).farShare > 0.05, 'the sound button turned off');
    assert.ok(difference(button(off), button(reloaded)).farShare < 0.02,
              'the sound button is still off after the reload');
  }));

  test('the collection and the first-play hints of a play survive reloads', { timeout: 900_000 },
       () => withBrowser(screens[0], async browser => {
    const open = async (query, scene) => {
      await browser.navigate(address + query);
      await browser.waitFor(sceneIs(scene), 180, scene);
    };
    // The memory game's hand shows the first move only on its first play.
    const memoryHand = async () => {
      await open('?scene=10_MemoryGame&seed=3', '10_MemoryGame');
      await pause(6);
      const shown = await browser.screenshot();
      return { shown, hand: crop(readPng(shown), [776, 400], 100) };
    };
    // Every creature's card in turn, the screen with each in focus.
    const collection = async () => {
      await open('?scene=11_Collection', '11_Collection');
      await pause(settleSeconds);
      const cards = [];
      for (let card = 0; card < creatures; ++card) {
        if (card > 0) await browser.tap(1790, 480);
        await pause(2.5);
        cards.push(await browser.screenshot());
      }
      return cards;
    };
    // Waits until the browser's storage holds the saved keys.
    const stored = keys => browser.waitFor(
        `(${storedPrefs})().then(text => ${JSON.stringify(keys)}.every(key => text.includes(key)))`,
        30, `the keys ${keys.join(', ')} in the browser's storage`);

    const empty = await collection();
    const first = await memoryHand();
    await stored(['firstPlayHintMemoryGame']);
    await browser.navigate(address + '?autoplay=1&seed=3');
    await browser.waitFor('window.moonbrewResult !== undefined', 840, 'the autoplay\'s end');
    const result = await browser.evaluate('window.moonbrewResult');
    assert.equal(result.status, 0, result.messages.join('\n'));
    await stored(['Collection']);

    const brewed = await collection();
    // A creature's picture instead of the question mark changes most of the card's portrait;
    // a card that has not quite stopped moving changes only its edges. The autoplay brews one
    // creature twice: its card and its golden card follow it.
    const apart = brewed.map((shown, card) =>
      difference(crop(readPng(empty[card]), [1170, 360], 150),
                 crop(readPng(shown), [1170, 360], 150)).farShare);
    const found = apart.flatMap((share, card) => (share > 0.3 ? [card] : []));
    assert.equal(found.length, 2, `the brewed creature and its golden card after the reload: ${apart}`);
    keep(empty[found[1]], 'collection-empty-2340x1080.png');
    found.forEach((card, at) => keep(brewed[card], `collection-reloaded-${at}-2340x1080.png`));
    const again = await memoryHand();
    keep(first.shown, 'memory-first-2340x1080.png');
    keep(again.shown, 'memory-reloaded-2340x1080.png');
    assert.ok(difference(first.hand, again.hand).farShare > 0.05,
              'the first-play hand is gone after the reload');
  }));

  test('storage the browser refuses leaves a warning and a game that plays',
       () => withBrowser(screens[0], async browser => {
    const warnings = [];
    browser.on('Runtime.consoleAPICalled', ({ type, args }) => {
      if (type === 'warning') warnings.push(args.map(arg => arg.value).join(' '));
    });
    await browser.page('Page.addScriptToEvaluateOnNewDocument', {
      source: 'indexedDB.open = () => { throw new DOMException("refused", "SecurityError"); };' });
    await openHome(browser);
    assert.ok(warnings.some(text => text.startsWith('[warning]') && text.includes('unsaved')),
              `no warning of an unsaved game: ${JSON.stringify(warnings)}`);
    await browser.tap(...screens[0].play);
    await browser.waitFor(sceneIs('03_CharacterSelection'), 60, 'the character choice, unsaved');
  }));

  test('a missing file shows the failure picture and a line', async () => {
    const { server: broken, url } = await serve(site, ['moonbrew.wasm']);
    try {
      await withBrowser(screens[0], async browser => {
        await browser.navigate(url);
        await browser.waitFor('!document.getElementById("failed").hidden', 120, 'the failure picture');
        const line = await browser.evaluate('document.getElementById("reason").textContent');
        assert.match(line, /moonbrew\.wasm/);
        keep(await browser.screenshot(), 'failed.png');
        // The browser's own report of the missing file is the one error expected.
        browser.problems = browser.problems.filter(problem => !problem.includes('404 (Not Found)'));
      });
    } finally {
      broken.close();
    }
  });

  test('the autoplay plays the game through to a golden creature', { timeout: 900_000 },
       () => withBrowser(screens[0], async browser => {
    await browser.navigate(address + '?autoplay=1&seed=3');
    await browser.waitFor('window.moonbrewResult !== undefined', 840, 'the autoplay\'s end');
    const result = await browser.evaluate('window.moonbrewResult');
    assert.equal(result.status, 0, result.messages.join('\n'));
    const brews = Number(/(\d+) brews/.exec(result.messages.join('\n'))?.[1] ?? 0);
    assert.ok(brews >= 2, `a creature brewed twice turns golden: ${result.messages.join('\n')}`);
  }));
});

// The text of the preference store's file as the browser's IndexedDB keeps it (the file
// system's own database, named after the folder mounted on it), or "" before its first save.
function storedPrefs() {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open('/home/web_user/.local/share');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const base = opening.result;
      if (!base.objectStoreNames.contains('FILE_DATA')) {
        base.close();
        resolve('');
        return;
      }
      const reading = base.transaction('FILE_DATA').objectStore('FILE_DATA')
          .get('/home/web_user/.local/share/org.moonbrew.game/prefs.sqlite3');
      reading.onerror = () => reject(reading.error);
      reading.onsuccess = () => {
        base.close();
        const contents = reading.result?.contents;
        resolve(contents ? new TextDecoder('latin1').decode(contents) : '');
      };
    };
  });
}

// The square of pixels of that half-size around a point.
function crop(picture, [cx, cy], half) {
  const size = 2 * half;
  const pixels = Buffer.alloc(size * size * 4);
  for (let y = 0; y < size; ++y) {
    const from = ((cy - half + y) * picture.width + (cx - half)) * 4;
    picture.pixels.copy(pixels, y * size * 4, from, from + size * 4);
  }
  return { width: size, height: size, pixels };
}
