// Debian's Chromium, headless, driven through the DevTools protocol over a pipe: a page, its
// console, screenshots, touches. Nothing is downloaded: the browser is the system's own.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export class Browser {
  static async launch() {
    const profile = mkdtempSync(join(tmpdir(), 'moonbrew-chromium-'));
    const flags = ['--headless=new', '--remote-debugging-pipe', '--no-first-run',
                   '--no-default-browser-check', '--disable-gpu-sandbox', '--mute-audio',
                   '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required',
                   `--user-data-dir=${profile}`, 'about:blank'];
    // Chromium's sandbox cannot run as root; anyone else keeps it.
    if (process.getuid && process.getuid() === 0) flags.unshift('--no-sandbox');
    // In a process group of its own, so that its helpers end with it.
    const child = spawn('/usr/bin/chromium', flags,
                        { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
    child.stderr.resume();
    const browser = new Browser(child, profile);
    const { targetInfos } = await browser.send('Target.getTargets');
    const page = targetInfos.find(target => target.type === 'page');
    const { sessionId } = await browser.send('Target.attachToTarget',
                                             { targetId: page.targetId, flatten: true });
    browser.session = sessionId;
    for (const domain of ['Page', 'Runtime', 'Log']) await browser.page(`${domain}.enable`);
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.problems = [];
    let buffer = '';
    child.stdio[4].on('data', chunk => {
      buffer += chunk.toString();
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        this.receive(JSON.parse(buffer.slice(0, end)));
        buffer = buffer.slice(end + 1);
      }
    });
    // Every error the page's console shows fails the run.
    this.on('Runtime.consoleAPICalled', ({ type, args }) => {
      const text = args.map(arg => arg.value ?? arg.description ?? '').join(' ');
      if (type === 'error' || type === 'assert') this.problems.push(`console ${type}: ${text}`);
      if (process.env.MOONBREW_WEB_CONSOLE) console.log(`page ${type}: ${text}`);
    });
    this.on('Runtime.exceptionThrown', ({ exceptionDetails }) => this.problems.push(
        `exception: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`));
    this.on('Log.entryAdded', ({ entry }) => {
      if (entry.level === 'error') this.problems.push(`browser error: ${entry.text} ${entry.url ?? ''}`);
    });
  }

  receive(message) {
    if (message.id && this.waiting.has(message.id)) {
      const { resolve, reject, method } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
      return;
    }
    for (const listener of [...this.listeners])
      if (listener.method === message.method) listener.handle(message.params);
  }

  on(method, handle) {
    this.listeners.push({ method, handle });
  }

  send(method, params = {}, sessionId) {
    const id = this.next++;
    this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }

  page(method, params) {
    return this.send(method, params, this.session);
  }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.page('Runtime.evaluate',
        { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
  }

  // Until the expression is true in the page, or the seconds are up.
  async waitFor(expression, seconds, what) {
    const end = Date.now() + seconds * 1000;
    while (Date.now() < end) {
      // A page that is being replaced answers nothing yet.
      if (await this.evaluate(expression).catch(() => false)) return;
      await new Promise(resolve => setTimeout(resolve, 100));
    }
    throw new Error(`${what}: not within ${seconds} s`);
  }

  // A phone or tablet of that size in pixels, turned sideways, with a touch screen.
  async emulate(width, height) {
    await this.page('Emulation.setDeviceMetricsOverride',
                    { width, height, deviceScaleFactor: 1, mobile: true,
                      screenOrientation: { type: width > height ? 'landscapePrimary' : 'portraitPrimary', angle: width > height ? 90 : 0 } });
    await this.page('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  }

  // Returns once the new document has loaded, so that nothing asks the old one.
  async navigate(url) {
    const loaded = this.once('Page.loadEventFired');
    await this.page('Page.navigate', { url });
    await loaded;
  }

  async reload() {
    const loaded = this.once('Page.loadEventFired');
    await this.page('Page.reload', {});
    await loaded;
  }

  once(method) {
    return new Promise(resolve => {
      const listener = { method, handle: params => {
        this.listeners.splice(this.listeners.indexOf(listener), 1);
        resolve(params);
      } };
      this.listeners.push(listener);
    });
  }

  async tap(x, y) {
    const points = [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
    await this.page('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
    await new Promise(resolve => setTimeout(resolve, 80));
    await this.page('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async screenshot() {
    const { data } = await this.page('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise(resolve => setTimeout(resolve, 3000))]);
    } finally {
      const exited = new Promise(resolve => this.child.once('exit', resolve));
      try {
        process.kill(-this.child.pid, 'SIGKILL');
      } catch {
        // Gone already.
      }
      if (this.child.exitCode === null && this.child.signalCode === null) await exited;
      // Chromium's helpers may still be writing their last files into the profile.
      rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    }
  }
}
