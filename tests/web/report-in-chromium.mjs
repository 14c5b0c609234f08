// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's report (wireframe-render --html) in headless Chromium: a
// click on a student's small picture opens that model in space in the
// report's dialog, drawn by the core, which the report holds once; Escape
// closes it and gives the keyboard back to the picture clicked; nothing
// leaves the file.
// The picture is the window's for the student's model file (web-core-expected
// space, at the size the report lays the viewer out), outside the axis
// letters.
//   node report-in-chromium.mjs CHROMIUM REPORT.html PROFILE_FOLDER EXPECTED_TOOL WORK_FOLDER CLASS_FOLDER
// CLASS_FOLDER/STUDENT/cube.txt: each student's model.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { CanvasPixels, RunAndExit, StartChromium } from './DevToolsPipe.mjs';

const [chromiumPath, reportPath, profile, tool, work, classFolder] = process.argv.slice(2);
const failures = [];
const Fail = (text) => failures.push(text);

const report = readFileSync(reportPath, 'utf8');
const cores = report.split('id="core-module"').length - 1;
if (cores !== 1)
    Fail(`the report holds the core ${cores} times, not once`);

const browser = StartChromium(chromiumPath, profile);
async function Run() {
    const tab = await browser.OpenTab();
    const { Page, Evaluate, Frame, PressKey } = tab;
    const requests = [];
    const complaints = [];
    browser.listeners.push((message) => {
        if (message.sessionId !== tab.sessionId)
            return;
        if (message.method === 'Network.requestWillBeSent')
            requests.push(message.params.request.url);
        if (message.method === 'Runtime.exceptionThrown')
            complaints.push(JSON.stringify(message.params.exceptionDetails).slice(0, 300));
    });
    for (const domain of ['Network', 'Runtime', 'Page'])
        await Page(`${domain}.enable`);
    const url = pathToFileURL(reportPath).href;
    await Page('Page.navigate', { url });
    const start = Date.now();
    while (!await Evaluate(`document.readyState === 'complete' && !!document.querySelector('a.thumb[data-model] img')`)) {
        if (Date.now() - start > 30000)
            throw new Error('the report showed no small picture with a model');
        await new Promise((resolve) => setTimeout(resolve, 50));
    }

    // A click of the mouse on the first row's picture, as the teacher clicks.
    const [x, y] = await Evaluate(`(() => { const box = document.querySelector('a.thumb[data-model]')
        .getBoundingClientRect(); return [box.left + box.width / 2, box.top + box.height / 2]; })()`);
    for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased'])
        await Page('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
    const opened = Date.now();
    while (!await Evaluate(`document.getElementById('space-viewer').open`)) {
        if (Date.now() - opened > 10000)
            throw new Error('the click opened no viewer');
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    await Frame();
    const [title, named, focused, address] = await Evaluate(`[document.getElementById('space-viewer-title').textContent,
        !!document.querySelector('#space-viewer canvas[aria-label="Модель в пространстве"]'),
        document.activeElement?.closest('#space-viewer') !== null, location.href]`);
    if (!title.includes('cube.txt'))
        Fail(`the viewer is titled ${JSON.stringify(title)}`);
    if (!named)
        Fail('the viewer has no picture named "Модель в пространстве"');
    if (!focused)
        Fail('the keyboard is not in the viewer');
    // The axes' letters in the window's font, which the report holds as the page does.
    const font = await Evaluate(`[...document.fonts].filter((face) => face.family.replace(/"/g, '') ===
        'Picture Sans').map((face) => face.status).join(' ')`);
    if (font !== 'loaded')
        Fail(`the viewer's font is ${JSON.stringify(font)}, not loaded`);
    if (address !== url)
        Fail(`the click went to ${address}`);

    // The picture the window draws of the student's file, outside the letters.
    const [width, height] = await Evaluate(`(() => {
        const canvas = document.querySelector('#space-viewer canvas');
        return [canvas.width, canvas.height]; })()`);
    const model = join(classFolder, title.split(' \u2014 ')[0], 'cube.txt');
    // As the report shows it: no line selected.
    execFileSync(tool, ['space', work, model, String(width), String(height), `show ${model} -1`, 'shot first'],
        { stdio: 'inherit' });
    const expected = readFileSync(join(work, 'first.rgba'));
    const letters = readFileSync(join(work, 'first.letters'), 'utf8').split('\n').filter(Boolean)
        .map((line) => line.split(' ').map(Number));
    const shown = await CanvasPixels(tab, '#space-viewer canvas');
    let wrong = 0;
    let lines = 0;
    let first = '';
    for (let p = 0; p < width * height; ++p) {
        const [x, y, i] = [p % width, Math.floor(p / width), p * 4];
        if (letters.some(([lx, ly]) => x >= lx - 3 && x < lx + 12 && y >= ly - 3 && y < ly + 17))
            continue;
        lines += expected[i] === 255 && expected[i + 1] === 0 && expected[i + 2] === 0 ? 1 : 0;
        if (shown[i] !== expected[i] || shown[i + 1] !== expected[i + 1] || shown[i + 2] !== expected[i + 2])
            if (wrong++ === 0)
                first = `(${x}, ${y}) ${[...shown.subarray(i, i + 3)]} instead of ${[...expected.subarray(i, i + 3)]}`;
    }
    if (shown.length !== expected.length || wrong > 0)
        Fail(`the viewer's picture of ${width}x${height} has ${wrong} pixels unlike the window's, the first at ${first}`);
    if (lines === 0)
        Fail('the window drew no line of the model: nothing compared');

    await PressKey('Escape', 27);
    await Frame();
    const [open, back] = await Evaluate(`[document.getElementById('space-viewer').open,
        document.activeElement === document.querySelector('a.thumb[data-model]')]`);
    if (open || !back)
        Fail(`after Escape the viewer is ${open ? 'still open' : 'closed'}, the keyboard ${back ? '' : 'not '}on the picture`);

    const outside = requests.filter((address) => address !== url && !/\.png$/.test(address));
    if (outside.length > 0)
        Fail(`the report asked for ${outside.join(', ')}`);
    for (const complaint of complaints)
        Fail(`the report said: ${complaint}`);
}

await RunAndExit(browser, failures, Run);
