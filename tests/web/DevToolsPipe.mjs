// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Headless Chromium driven through its DevTools protocol on a pipe, with no
// other program: the tests and the benchmarks of the page share it.
//   const browser = StartChromium(path, profile, [extra switches]);
//   const tab = await browser.OpenTab();        // about:blank, attached
//   await tab.Evaluate('1 + 1');                // 2
//   await browser.Close();                      // on every path
import { spawn } from 'node:child_process';

export function StartChromium(chromiumPath, profile, extra = []) {
    const chromium = spawn(chromiumPath, [
        '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
        '--window-size=1280,800', ...extra,
        // Its sandbox refuses to run as root.
        ...(process.getuid() === 0 ? ['--no-sandbox'] : []), 'about:blank',
    ], { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    let errors = '';
    chromium.stderr.on('data', (data) => { errors = (errors + data).slice(-4000); });
    const ended = new Promise((resolve) => chromium.on('exit', resolve));

    // The protocol: JSON messages, each ended by a NUL. Answers go to the
    // call that waits for them, events to every listener.
    let nextId = 1;
    const waiting = new Map();
    const listeners = [];
    let input = '';
    chromium.stdio[4].on('data', (data) => {
        input += data.toString('utf8');
        let end;
        while ((end = input.indexOf('\0')) >= 0) {
            const message = JSON.parse(input.slice(0, end));
            input = input.slice(end + 1);
            if (message.id && waiting.has(message.id)) {
                const { resolve, reject } = waiting.get(message.id);
                waiting.delete(message.id);
                message.error ? reject(new Error(JSON.stringify(message.error))) : resolve(message.result);
            } else {
                for (const listener of listeners)
                    listener(message);
            }
        }
    });
    function Send(method, params = {}, sessionId = undefined) {
        const id = nextId++;
        chromium.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
        return new Promise((resolve, reject) => waiting.set(id, { resolve, reject }));
    }

    // A new tab (in the browser context given, or the default one),
    // attached: Page sends to it, Evaluate runs an expression in it and
    // gives its value, awaiting a promise.
    async function OpenTab(browserContextId = undefined) {
        const { targetId } = await Send('Target.createTarget', { url: 'about:blank', browserContextId });
        const { sessionId } = await Send('Target.attachToTarget', { targetId, flatten: true });
        const Page = (method, params) => Send(method, params, sessionId);
        const Evaluate = async (expression) => {
            const { result, exceptionDetails } = await Page('Runtime.evaluate',
                { expression, awaitPromise: true, returnByValue: true });
            if (exceptionDetails)
                throw new Error(`${expression}: ${JSON.stringify(exceptionDetails)}`);
            return result.value;
        };
        // Two frames: whatever the page asked to draw at the next one is drawn.
        const Frame = () => Evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
        const PressKey = async (key, code, modifiers = 0) => {
            for (const type of ['rawKeyDown', 'keyUp'])
                await Page('Input.dispatchKeyEvent', { type, key, code: key, windowsVirtualKeyCode: code, modifiers });
        };
        return { targetId, sessionId, Page, Evaluate, Frame, PressKey };
    }

    async function Close() {
        chromium.kill();
        await ended;
    }

    return { Send, listeners, OpenTab, Close, Errors: () => errors };
}

// Until the page has drawn its first picture: the canvas no longer busy.
export async function Ready(tab, canvasId = 'picture') {
    const start = Date.now();
    while (!await tab.Evaluate(`document.readyState === 'complete' &&
        !document.getElementById('${canvasId}')?.hasAttribute('aria-busy')`)) {
        if (Date.now() - start > 60000)
            throw new Error('the page did not draw its first picture');
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// The option of the list with the value chosen with the arrow keys, as the
// student moves through it.
export async function ChooseWithKeys(tab, listId, value) {
    await tab.Evaluate(`document.getElementById('${listId}').focus()`);
    for (let at = Number(await tab.Evaluate(`document.getElementById('${listId}').value`)); at !== value;
        at += value > at ? 1 : -1)
        await tab.PressKey(value > at ? 'ArrowDown' : 'ArrowUp', value > at ? 40 : 38);
    await tab.Frame();
}

// The RGBA bytes of the canvas the selector finds, at its device size.
export async function CanvasPixels(tab, selector) {
    return Buffer.from(await tab.Evaluate(`(() => {
        const canvas = document.querySelector(${JSON.stringify(selector)});
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let text = '';
        for (let i = 0; i < data.length; i += 8192)
            text += String.fromCharCode(...data.subarray(i, i + 8192));
        return btoa(text); })()`), 'base64');
}

// Runs a test's checks, ends the browser on every path, tells the failures
// (the first `shown` of them) and exits, with 1 when there are any.
export async function RunAndExit(browser, failures, run, shown = Infinity) {
    try {
        await run();
    } catch (error) {
        failures.push(`${error.stack}\n${browser.Errors()}`);
    } finally {
        await browser.Close();
    }
    for (const failure of failures.slice(0, shown))
        console.error(failure);
    process.exit(failures.length > 0 ? 1 : 0);
}
