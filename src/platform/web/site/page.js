// The page around the game: downloads its code and content with a progress bar, shows a
// picture and a short line when it cannot run, keeps the browser's back inside the game, lets
// play wait while the tab is hidden or the device upright, starts sound on the first touch, and
// keeps the saved progress in the browser's storage. The game calls in through Module.moonbrew.
'use strict';

(() => {
  const screens = {
    loading: document.getElementById('loading'),
    turn: document.getElementById('turn'),
    failed: document.getElementById('failed'),
  };
  const progress = document.getElementById('progress');
  const upright = window.matchMedia('(orientation: portrait)');
  const query = new URLSearchParams(location.search);
  // Where the game keeps its preferences (its user data folder): in the browser's IndexedDB.
  const dataFolder = '/home/web_user/.local/share';
  // The page's own address options become the game's: ?autoplay=1&seed=3, ?renderer=gpu.
  const options = ['autoplay', 'seed', 'scene', 'renderer'];

  let failed = false;
  function fail(line) {
    if (failed) return;
    failed = true;
    document.getElementById('reason').textContent = line;
    screens.loading.hidden = true;
    screens.turn.classList.remove('playing');
    screens.failed.hidden = false;
    console.warn('Moonbrew cannot run: ' + line);
  }

  function gameArguments() {
    const list = [];
    for (const name of options) {
      if (!query.has(name)) continue;
      const value = query.get(name);
      list.push('--' + name);
      if (value !== '' && value !== '1' || name !== 'autoplay') list.push(value);
    }
    return list;
  }

  // The browser's back is the game's back key: an entry of our own stays on top of the history,
  // so back never leaves while the game is open. Leaving is the game's own quit, which asks first.
  let backPresses = 0;
  let leaving = false;
  history.replaceState({ moonbrew: 'page' }, '');
  history.pushState({ moonbrew: 'game' }, '');
  window.addEventListener('popstate', () => {
    if (leaving) return;
    backPresses += 1;
    history.pushState({ moonbrew: 'game' }, '');
  });

  // Sound may start only after a touch; a hidden tab is silent and paused.
  let touched = false;
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function followVisibility() {
    const context = audioContext();
    if (!context) return;
    if (document.hidden) context.suspend();
    else if (touched) context.resume();
  }
  for (const kind of ['pointerdown', 'touchend', 'keydown']) {
    window.addEventListener(kind, () => {
      touched = true;
      followVisibility();
    }, { capture: true });
  }
  document.addEventListener('visibilitychange', followVisibility);
  window.addEventListener('contextmenu', event => event.preventDefault());

  function playWaits() {
    return document.hidden || upright.matches;
  }

  // Saves are copied to IndexedDB one after another; a save during a copy is copied after it.
  const storageWarnings = [];
  let copying = false;
  let copyAgain = false;
  function writeThrough() {
    if (copying) {
      copyAgain = true;
      return;
    }
    copying = true;
    Module.FS.syncfs(false, error => {
      copying = false;
      if (error) {
        storageWarnings.push('The browser refused to keep the progress (' + error +
                             '): the game plays on, unsaved');
      }
      if (copyAgain) {
        copyAgain = false;
        writeThrough();
      }
    });
  }

  function mountStorage() {
    const FS = Module.FS;
    FS.mkdirTree(dataFolder);
    try {
      FS.mount(FS.filesystems.IDBFS, {}, dataFolder);
    } catch (refused) {
      storageWarnings.push('No browser storage (' + refused + '): the game plays unsaved');
      return;
    }
    Module.addRunDependency('storage');
    FS.syncfs(true, error => {
      if (error) {
        storageWarnings.push('The browser storage cannot be read (' + error +
                             '): the game plays unsaved');
      }
      Module.removeRunDependency('storage');
    });
  }

  const messages = [];
  // When each scene was first shown, in milliseconds since the navigation.
  window.moonbrewScenes = {};
  const frameTimes = window.moonbrewFrameTimes = [];
  function finish(status) {
    window.moonbrewResult = { status, messages: messages.slice() };
    window.dispatchEvent(new CustomEvent('moonbrew-finished', { detail: window.moonbrewResult }));
    if (query.has('autoplay')) return;
    // The game has quit (after asking): the page goes back past its own entry.
    leaving = true;
    history.go(-2);
  }

  function logLine(text) {
    if (text.startsWith('autoplay:')) messages.push(text);
    if (text.startsWith('[error]')) console.error(text);
    else if (text.startsWith('[warning]')) console.warn(text);
    else console.log(text);
  }

  // Downloads a file of the game with its bytes counted into the progress bar.
  const received = {};
  const totals = {};
  function showProgress() {
    const total = Object.values(totals).reduce((sum, size) => sum + size, 0);
    const got = Object.values(received).reduce((sum, size) => sum + size, 0);
    progress.style.width = (total > 0 ? Math.min(100, (100 * got) / total) : 0) + '%';
  }
  async function download(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error('a file of the game is missing (' + name + ')');
    totals[name] = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const parts = [];
    received[name] = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      received[name] += value.length;
      if (received[name] > totals[name]) totals[name] = received[name];
      showProgress();
    }
    const bytes = new Uint8Array(received[name]);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes.buffer;
  }

  function started() {
    screens.loading.hidden = true;
    screens.turn.classList.add('playing');
    window.moonbrewStarted = performance.now();
  }

  window.addEventListener('error', event => fail('The game stopped: ' + event.message + '.'));
  window.addEventListener('unhandledrejection',
                          event => fail('The game stopped: ' + event.reason + '.'));

  async function start() {
    if (typeof WebAssembly !== 'object') {
      fail('This browser cannot run the game (it has no WebAssembly).');
      return;
    }
    if ('serviceWorker' in navigator) {
      navigator.serviceWorker.register('service-worker.js').catch(
        refused => console.warn('No offline play: ' + refused));
    }
    let code, content;
    try {
      [code, content] = await Promise.all([download('moonbrew.wasm'), download('moonbrew.data')]);
    } catch (problem) {
      fail('The game could not be loaded: ' + problem.message +
           '. Check the connection and reload the page.');
      return;
    }
    window.Module = {
      canvas: document.getElementById('canvas'),
      arguments: gameArguments(),
      wasmBinary: code,
      getPreloadedPackage: () => content,
      print: logLine,
      printErr: logLine,
      preRun: [mountStorage],
      onRuntimeInitialized: started,
      onAbort: what => fail('The game stopped (' + what + ').'),
      moonbrew: {
        takeBackPresses() {
          const presses = backPresses;
          backPresses = 0;
          return presses;
        },
        takeStorageWarning: () => storageWarnings.shift() || null,
        playWaits,
        writeThrough,
        finish,
        // The work of the latest frames, in milliseconds, for the benchmarks.
        frameTime(milliseconds) {
          frameTimes.push(milliseconds);
          if (frameTimes.length > 4000) frameTimes.splice(0, 1000);
        },
        showScene(name) {
          document.body.dataset.scene = name;
          window.moonbrewScenes[name] = window.moonbrewScenes[name] ?? performance.now();
        },
      },
    };
    const script = document.createElement('script');
    script.src = 'moonbrew.js';
    script.onerror = () => fail('A file of the game is missing (moonbrew.js). Reload the page.');
    document.body.appendChild(script);
  }

  start();
})();
