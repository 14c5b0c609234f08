// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's status strip and "Замечания" in headless Chromium, driven as a
// student drives it, against what web-core-expected wrote of the window:
// each named file of the reader's table opened gives the window's messages
// for those bytes (also Windows-1251 and UTF-16 ones) with its text
// selected; typed, the messages for the text saved, a click on the message
// selecting its text; the remarks listed, hidden when there are none, a
// click or Enter on one selecting its text; a file past the editor's capacity refused with the window's
// words and the editor left as it was; the message and the list are named
// controls reached with Tab.
//   node status-in-chromium.mjs CHROMIUM PAGE.html PROFILE_FOLDER EXPECTED.json
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { Ready, RunAndExit, StartChromium } from './DevToolsPipe.mjs';

const [chromiumPath, pagePath, profile, expectedPath] = process.argv.slice(2);
const failures = [];
const Fail = (text) => failures.push(text);
const cases = JSON.parse(readFileSync(expectedPath, 'utf8')).filter((c) => 'status' in c &&
    !c.name.startsWith('generated'));
const encodings = ['utf8', 'utf8bom', 'windows1251', 'utf16le', 'utf16be'];

const browser = StartChromium(chromiumPath, profile);
const { listeners } = browser;

async function Run() {
    const tab = await browser.OpenTab();
    const { Page, Evaluate, Frame, PressKey } = tab;
    const complaints = [];
    let asked = 0;
    listeners.push((message) => {
        if (message.sessionId !== tab.sessionId)
            return;
        if (message.method === 'Runtime.exceptionThrown')
            complaints.push(JSON.stringify(message.params.exceptionDetails));
        if (message.method === 'Page.javascriptDialogOpening') {
            ++asked;
            Page('Page.handleJavaScriptDialog', { accept: true });
        }
    });
    await Page('Runtime.enable');
    await Page('Page.enable');
    await Page('Page.navigate', { url: pathToFileURL(pagePath).href });
    await Ready(tab);

    const Value = (expression) => Evaluate(expression);
    const Status = () => Value(`document.getElementById('status').textContent`);
    const Selected = () => Value(`(() => { const e = document.getElementById('model-text');
        return document.activeElement === e ? [e.selectionStart, e.selectionEnd - e.selectionStart] : null; })()`);
    // Until the text typed is checked, after the pause that follows typing.
    const Checked = async () => {
        const start = Date.now();
        while (await Value(`document.getElementById('status').hasAttribute('aria-busy')`)) {
            if (Date.now() - start > 10000)
                throw new Error('the status stayed busy');
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
    };
    const Type = async (text) => {
        await Evaluate(`document.getElementById('model-text').focus(); document.getElementById('model-text').select()`);
        if (text === '')
            await PressKey('Delete', 46);
        else
            await Page('Input.insertText', { text });
        await Frame();
        await Checked();
    };
    // A real click in the middle of the element (scrolled into view).
    const Click = async (selector) => {
        const [x, y] = await Value(`(() => { const e = document.querySelector(${JSON.stringify(selector)});
            e.scrollIntoView({ block: 'center' });
            const box = e.getBoundingClientRect(); return [box.left + box.width / 2, box.top + box.height / 2]; })()`);
        for (const type of ['mousePressed', 'mouseReleased'])
            await Page('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: 1 });
        await Frame();
    };
    const { root } = await Page('DOM.getDocument');
    const { nodeId } = await Page('DOM.querySelector', { nodeId: root.nodeId, selector: '#open-file' });
    // Chosen in "Открыть..."; opened once the editor has the keyboard again
    // (or, for a file refused, once the status tells of it).
    const Open = async (name, bytes, done = `document.activeElement === document.getElementById('model-text')`) => {
        const path = join(profile, name);
        writeFileSync(path, bytes);
        await Evaluate(`document.activeElement?.blur()`);
        await Page('DOM.setFileInputFiles', { nodeId, files: [path] });
        const start = Date.now();
        while (!await Value(done)) {
            if (Date.now() - start > 10000)
                return false;
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
        await Frame();
        return true;
    };

    for (const c of cases) {
        const bytes = Buffer.from(c.bytes, 'hex');
        // Opened: what the window tells of these bytes, its text selected.
        if (!await Open('case.txt', bytes)) {
            Fail(`${c.name}: not opened`);
            continue;
        }
        const place = c.status.problem ? [c.status.problem.start, c.status.problem.length] : [0, 0];
        if (await Status() !== c.status.text)
            Fail(`${c.name} opened: the status says ${JSON.stringify(await Status())} instead of ` +
                JSON.stringify(c.status.text));
        if (JSON.stringify(await Selected()) !== JSON.stringify(place))
            Fail(`${c.name} opened: ${JSON.stringify(await Selected())} selected instead of ${JSON.stringify(place)}`);

        // Typed into a new text: what the window tells of it once saved, and
        // its text selected only when the message is clicked.
        const text = c.loaded.text;
        if (/[\0-\x08\x0b-\x1f\x7f\ud800-\udfff\ufeff]/.test(text))
            continue;
        // From an empty text, so that the status is told anew.
        await Evaluate(`document.getElementById('new').click()`);
        await Frame();
        if (await Status() !== '')
            Fail(`${c.name}: "Новый" left the status ${JSON.stringify(await Status())}`);
        await Type(text);
        const saved = c.saved[0];
        if (await Value(`document.getElementById('model-text').value`) !== text) {
            Fail(`${c.name}: the editor holds ${JSON.stringify(await Value(`document.getElementById('model-text').value`))} ` +
                `after ${JSON.stringify(text)} was typed`);
            continue;
        }
        if (await Status() !== saved.text)
            Fail(`${c.name} typed: the status says ${JSON.stringify(await Status())} instead of ` +
                JSON.stringify(saved.text));
        const caret = [text.length, 0];
        if (JSON.stringify(await Selected()) !== JSON.stringify(caret))
            Fail(`${c.name} typed: the caret moved to ${JSON.stringify(await Selected())}`);
        const control = await Value(`!!document.getElementById('status-message')`);
        if (control !== (saved.problem !== null))
            Fail(`${c.name} typed: the message is ${control ? '' : 'not '}a control`);
        else if (saved.problem) {
            await Click('#status-message');
            if (JSON.stringify(await Selected()) !== JSON.stringify([saved.problem.start, saved.problem.length]))
                Fail(`${c.name}: a click on the message selected ${JSON.stringify(await Selected())} instead of ` +
                    JSON.stringify([saved.problem.start, saved.problem.length]));
        }
        // "Замечания", shown when there are any, as the window lists them.
        const [hidden, rows] = await Value(`[document.getElementById('remarks-part').hidden,
            [...document.getElementById('remarks').options].map((option) => option.text)]`);
        if (hidden !== (c.remarks.length === 0) || JSON.stringify(rows) !== JSON.stringify(c.remarks.map((r) => r.text)))
            Fail(`${c.name}: "Замечания" ${hidden ? 'hidden' : 'shown'} with ${JSON.stringify(rows)} instead of ` +
                JSON.stringify(c.remarks.map((r) => r.text)));
    }

    // A remark chosen with the mouse and with the keyboard.
    const Chosen = (remark) => JSON.stringify([remark.start, remark.length]);
    const twoRemarks = cases.find((c) => c.remarks.length >= 2 && !/[\0-\x1f\x7f\ud800-\udfff\ufeff]/.test(
        c.loaded.text.replace(/[\n\t]/g, '')));
    await Type(twoRemarks.loaded.text);
    await Click('#remarks option:nth-child(2)');
    if (JSON.stringify(await Selected()) !== Chosen(twoRemarks.remarks[1]))
        Fail(`a click on the second remark selected ${JSON.stringify(await Selected())}`);
    await Evaluate(`document.getElementById('remarks').focus()`);
    await PressKey('ArrowUp', 38);
    if (await Selected() !== null)
        Fail('moving through "Замечания" took the keyboard to the editor');
    await PressKey('Enter', 13);
    if (JSON.stringify(await Selected()) !== Chosen(twoRemarks.remarks[0]))
        Fail(`Enter on the first remark selected ${JSON.stringify(await Selected())}`);

    // The message and the list are named controls, after the page's other
    // controls in the Tab order.
    await Type('0 1 2 3 4 5 6\n1 2 3 4 5 6 x\n7');
    await Page('Accessibility.enable');
    const { nodes } = await Page('Accessibility.getFullAXTree');
    const named = nodes.filter((node) => !node.ignored).map((node) => `${node.role?.value}: ${node.name?.value ?? ''}`);
    const message = await Status();
    for (const wanted of [`button: ${message}`, 'listbox: Замечания'])
        if (!named.some((name) => name.replace(/\s+/g, ' ') === wanted.replace(/\s+/g, ' ')))
            Fail(`no ${wanted} among the page's controls`);
    // From the last control of the tools' row.
    await Evaluate(`document.querySelector('.tools > :last-child').focus()`);
    const reached = [];
    for (let k = 0; k < 2; ++k) {
        await PressKey('Tab', 9);
        reached.push(await Value(`document.activeElement?.id`));
    }
    if (reached.join(' ') !== 'status-message remarks')
        Fail(`Tab from the tools' row reached ${reached.join(' ')}`);
    await PressKey('Tab', 9, 8);
    // Enter as a keyboard gives it, with its character.
    for (const type of ['keyDown', 'keyUp'])
        await Page('Input.dispatchKeyEvent', { type, key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' });
    if (JSON.stringify(await Selected()) !== '[26,1]')
        Fail(`Enter on the message selected ${JSON.stringify(await Selected())}`);

    // The editor's capacity: a full file opens, one byte more is refused in
    // the window's words, before anything is asked, with the editor as it
    // was.
    const capacity = 1024 * 1024;
    const full = Buffer.alloc(capacity, '1 2 3 4 5 6 7\n');
    await Type('unsaved');
    const before = asked;
    await Open('over.txt', Buffer.concat([full, Buffer.from('\n')]),
        `document.getElementById('status').textContent.startsWith('Не удалось')`);
    const refusal = 'Не удалось открыть файл over.txt: файл больше, чем вмещает редактор (1 МиБ)';
    if (await Status() !== refusal || await Value(`document.getElementById('model-text').value`) !== 'unsaved' ||
        asked !== before)
        Fail(`a file of ${capacity + 1} bytes: the status says ${JSON.stringify(await Status())}, ` +
            `${asked - before} questions asked`);
    // Dropped on the page, the same.
    await Type('unsaved again');
    if (await Status() === refusal)
        Fail('the refusal stayed after the text changed');
    await Page('Input.dispatchMouseEvent', { type: 'mouseMoved', x: 10, y: 10 });
    for (const type of ['dragEnter', 'dragOver', 'drop'])
        await Page('Input.dispatchDragEvent', { type, x: 10, y: 10,
            data: { items: [], files: [join(profile, 'over.txt')], dragOperationsMask: 1 } });
    await Frame();
    if (await Status() !== refusal || await Value(`document.getElementById('model-text').value`) !== 'unsaved again' ||
        asked !== before)
        Fail(`a file of ${capacity + 1} bytes dropped: the status says ${JSON.stringify(await Status())}, ` +
            `${asked - before} questions asked`);
    if (!await Open('full.txt', full) || (await Value(`document.getElementById('model-text').value`)).length !==
        capacity)
        Fail(`a file of ${capacity} bytes was not opened`);

    for (const complaint of complaints)
        Fail(`the page said: ${complaint.slice(0, 300)}`);
    console.log(`${cases.length} files opened`);
}

await RunAndExit(browser, failures, Run, 30);
