// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page against a plain page that draws the same lines with the
// canvas's lineTo, in one headless Chromium driven through its DevTools
// protocol on a pipe (see bench/web/run.sh):
//   node page_timing.mjs CHROMIUM PAGE.html CORE.js WORK_FOLDER RUNS KEYS
// Open: from the start of the navigation to the first picture on the
// canvas, the demonstration model's, each load in a browser context of its
// own (no cache, no storage from the load before), the two pages in turn;
// "drawn" when the canvas holds it, "ready" when the page is also styled and
// laid out round it, as the browser does before it shows the page. The
// target is on "ready": drawing text on a canvas styles the page first,
// which the plain page, drawing no text, leaves until after it is drawn.
// Keystroke: a 50-line model, KEYS keystrokes in the editor (a digit typed
// after a line's last number, then taken back), and for each the time the
// page's input handlers and the frame's callbacks that redraw take.
import { writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { StartChromium } from '../../tests/web/DevToolsPipe.mjs';

const [chromiumPath, pagePath, corePath, work, runsText, keysText] = process.argv.slice(2);
const runs = Number(runsText);
const keys = Number(keysText);

// The window's demonstration model as "Demo" puts it into the editor.
const demoText = [' 0 40 10  0  0 10  0', ' 1  0 10  0 20 40  0', ' 2 20 40  0 40 10  0', ' 3 40 10  0 20 20 40',
    ' 4  0 10  0 20 20 40', ' 5 20 40  0 20 20 40'].join('\n');
// Fifty lines of a fixed sequence, coordinates 0 to 100, as
// bench/render/make-models writes them.
let state = 12345;
const Next = () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return (state >>> 16) % 101;
};
const fiftyText = Array.from({ length: 50 }, (_, line) =>
    [line, ...Array.from({ length: 6 }, Next)].map((n) => String(n).padStart(3)).join(' ')).join('\n') + '\n';

// The origin of the picture and the lines as the core reads them, for the
// plain page: the model's fifty lines (those the text leaves out are
// zero), each in the three views of the orthogonal drawing.
const core = await createRequire(import.meta.url)(resolve(corePath))();
function Reading(text) {
    const bytes = new TextEncoder().encode(text);
    const address = core._malloc(bytes.length);
    core.HEAPU8.set(bytes, address);
    const reading = JSON.parse(core.UTF8ToString(core._ReadModelAsJson(address, bytes.length)));
    core._DrawModelPicture(address, bytes.length, 0, 632, 416, 1, -1);
    core._free(address);
    return { lines: reading.lines, origin: JSON.parse(core.UTF8ToString(core._PictureAsJson())).origin };
}
function PlainPage(text, name) {
    const { lines, origin: [x0, y0] } = Reading(text);
    const segments = [];
    for (const [xn, yn, zn, xk, yk, zk] of lines) {
        segments.push([x0 - xn, y0 + yn, x0 - xk, y0 + yk]);
        segments.push([x0 - xn, y0 - zn, x0 - xk, y0 - zk]);
        segments.push([x0 + yn, y0 - zn, x0 + yk, y0 - zk]);
    }
    const file = join(work, name);
    writeFileSync(file, `<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>lineTo</title></head><body>
<textarea id="model-text"></textarea>
<canvas id="picture" width="632" height="416" aria-busy="true"></canvas>
<script>
'use strict';
const segments = ${JSON.stringify(segments)};
const canvas = document.getElementById('picture');
const context = canvas.getContext('2d');
function Draw() {
    context.fillStyle = 'rgb(239, 239, 239)';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.strokeStyle = 'rgb(0, 0, 0)';
    context.beginPath();
    for (const [xn, yn, xk, yk] of segments) {
        context.moveTo(xn + 0.5, yn + 0.5);
        context.lineTo(xk + 0.5, yk + 0.5);
    }
    context.stroke();
}
document.getElementById('model-text').value = localStorage.getItem('wireframe-lab.text') || '';
document.getElementById('model-text').addEventListener('input', () => requestAnimationFrame(Draw));
Draw();
canvas.removeAttribute('aria-busy');
</script></body></html>
`);
    return file;
}

// Run in each document before its own scripts: the model text where the
// page finds it kept, the moment the canvas stops being busy (its first
// picture drawn) and the page's style and layout after it, and the time each
// keystroke's input handlers and the frame callbacks after it take.
const Probe = (text) => `(() => {
    const probe = { drawn: null, ready: null, handlers: 0, work: 0, start: 0, end: 0 };
    window.benchProbe = probe;
    try { localStorage.setItem('wireframe-lab.text', ${JSON.stringify(text)}); } catch (error) {}
    new MutationObserver(() => {
        const canvas = document.getElementById('picture');
        if (probe.drawn === null && canvas && !canvas.hasAttribute('aria-busy')) {
            probe.drawn = performance.now();
            void document.documentElement.getBoundingClientRect();
            probe.ready = performance.now();
        }
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['aria-busy'] });
    const frame = window.requestAnimationFrame.bind(window);
    probe.frame = frame;
    window.requestAnimationFrame = (callback) => frame((time) => {
        const start = performance.now();
        try { callback(time); } finally {
            probe.end = performance.now();
            probe.work += probe.end - start;
        }
    });
    window.addEventListener('input', () => {
        probe.start = performance.now();
        probe.work = 0;
    }, true);
    window.addEventListener('input', () => { probe.handlers = performance.now() - probe.start; });
})();`;

const browser = StartChromium(chromiumPath, join(work, 'profile'), ['--force-device-scale-factor=1']);
const { Send } = browser;

// One load of the page in a fresh browser context, until its first
// picture; then body(Evaluate, Page) if given.
async function Load(file, text, body) {
    const { browserContextId } = await Send('Target.createBrowserContext');
    const { Page, Evaluate } = await browser.OpenTab(browserContextId);
    try {
        await Page('Page.enable');
        await Page('Page.addScriptToEvaluateOnNewDocument', { source: Probe(text) });
        await Page('Page.navigate', { url: pathToFileURL(file).href });
        const start = Date.now();
        let drawn = null;
        while ((drawn = await Evaluate('window.benchProbe?.ready ? [benchProbe.drawn, benchProbe.ready] : null'))
            === null) {
            if (Date.now() - start > 60000)
                throw new Error(`${file} drew no picture within a minute`);
            await new Promise((done) => setTimeout(done, 5));
        }
        // The model drawn is the one the probe kept for the page.
        if (await Evaluate(`document.getElementById('model-text').value`) !== text)
            throw new Error(`${file} did not show the kept model text`);
        return body ? await body(Evaluate, Page) : drawn;
    } finally {
        await Send('Target.disposeBrowserContext', { browserContextId });
    }
}

// Keystrokes in the editor: a digit after the last number of line 20, then
// Backspace, in turn; each awaited until two frames have passed.
async function Keystrokes(Evaluate, Page) {
    await Evaluate(`(() => {
        const editor = document.getElementById('model-text');
        editor.focus();
        const end = editor.value.split('\\n').slice(0, 21).join('\\n').length;
        editor.setSelectionRange(end, end);
    })()`);
    const handlers = [];
    const work = [];
    for (let k = 0; k < keys; ++k) {
        const typed = k % 2 === 0;
        await Page('Input.dispatchKeyEvent', typed ?
            { type: 'keyDown', key: '7', code: 'Digit7', text: '7', windowsVirtualKeyCode: 55 } :
            { type: 'rawKeyDown', key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8 });
        await Page('Input.dispatchKeyEvent', typed ? { type: 'keyUp', key: '7', code: 'Digit7', windowsVirtualKeyCode: 55 } :
            { type: 'keyUp', key: 'Backspace', code: 'Backspace', windowsVirtualKeyCode: 8 });
        const [h, w] = await Evaluate(`new Promise((done) => benchProbe.frame(() => benchProbe.frame(() =>
            done([benchProbe.handlers, benchProbe.work]))))`);
        handlers.push(h);
        work.push(w);
    }
    const length = await Evaluate(`document.getElementById('model-text').value.length`);
    if (length !== fiftyText.length)
        throw new Error(`the keystrokes left a text of ${length} characters, not ${fiftyText.length}`);
    return { handlers, work };
}

const Median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = sorted.length >> 1;
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const Ms = (value) => value.toFixed(2).padStart(9);

try {
    const pages = [['page', resolve(pagePath)], ['lineTo', PlainPage(demoText, 'plain-demo.html')]];
    const keyPages = [['page', resolve(pagePath)], ['lineTo', PlainPage(fiftyText, 'plain-fifty.html')]];
    // A load of each first, not counted: the browser's own start-up.
    for (const [, file] of pages)
        await Load(file, demoText);
    const open = new Map(pages.map(([name]) => [name, []]));
    for (let run = 0; run < runs; ++run)
        for (const [name, file] of pages)
            open.get(name).push(await Load(file, demoText));
    const typing = new Map(keyPages.map(([name]) => [name, { handlers: [], work: [] }]));
    for (let run = 0; run < Math.max(1, Math.min(runs, 3)); ++run)
        for (const [name, file] of keyPages) {
            const { handlers, work } = await Load(file, fiftyText, Keystrokes);
            typing.get(name).handlers.push(...handlers);
            typing.get(name).work.push(...work);
        }

    console.log(`Open to the demonstration model's first picture, ms from the navigation (${runs} loads each):`);
    console.log(`${'page'.padEnd(8)} ${'drawn'.padStart(9)} ${'ready'.padStart(9)} ${'min'.padStart(9)} ` +
        `${'max'.padStart(9)}`);
    for (const [name, times] of open) {
        const ready = times.map(([, at]) => at);
        console.log(`${name.padEnd(8)} ${Ms(Median(times.map(([at]) => at)))} ${Ms(Median(ready))} ` +
            `${Ms(Math.min(...ready))} ${Ms(Math.max(...ready))}`);
    }
    const Ratio = (k) => (Median(open.get('page').map((t) => t[k])) / Median(open.get('lineTo').map((t) => t[k])))
        .toFixed(2);
    console.log(`page / lineTo: ${Ratio(1)}x ready (target: within 2x), ${Ratio(0)}x drawn`);
    console.log('');
    console.log(`A keystroke on a 50-line model, ms (${typing.get('page').work.length} keystrokes each):`);
    console.log(`${'page'.padEnd(8)} ${'input'.padStart(9)} ${'redraw'.padStart(9)} ${'together'.padStart(9)} ` +
        `${'p90'.padStart(9)}`);
    for (const [name, { handlers, work }] of typing) {
        const together = handlers.map((h, k) => h + work[k]);
        const p90 = [...together].sort((a, b) => a - b)[Math.floor(together.length * 0.9)];
        console.log(`${name.padEnd(8)} ${Ms(Median(handlers))} ${Ms(Median(work))} ${Ms(Median(together))} ${Ms(p90)}`);
    }
    console.log('target: the page\'s median together under 2 ms');
} finally {
    await browser.Close();
}
