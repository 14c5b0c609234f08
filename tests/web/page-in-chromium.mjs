// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page in headless Chromium, driven through its DevTools protocol on a
// pipe (no other program): a student types each model into the editor and
// chooses each view, and the canvas must hold the pixels that
// web-core-expected wrote for the window, outside the box round the title,
// which the browser's fonts draw, and the status strip the reader's
// messages; the line debugger rewrites the text; a file opened and saved
// again gives the bytes the window saves. Also: the page is one file of under
// 400 KB, what was typed is there again after a reload and in a new tab,
// its controls have their names, no request leaves it, and it
// reports no error.
//   node page-in-chromium.mjs CHROMIUM PAGE.html PROFILE_FOLDER EXPECTED_FOLDER MODEL...
import { mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { basename, extname, join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { CanvasPixels, ChooseWithKeys, Ready, RunAndExit, StartChromium } from './DevToolsPipe.mjs';

const [chromiumPath, pagePath, profile, expectedFolder, ...models] = process.argv.slice(2);
const failures = [];
const Fail = (text) => failures.push(text);

const size = statSync(pagePath).size;
if (size >= 400 * 1024)
    Fail(`the page takes ${size} bytes, 400 KB or more`);

const browser = StartChromium(chromiumPath, profile);
const { Send, listeners } = browser;

async function Run() {
    let tab = await browser.OpenTab();
    let { targetId, sessionId } = tab;
    const Page = (method, params) => tab.Page(method, params);
    const Evaluate = (expression) => tab.Evaluate(expression);

    const pageUrl = pathToFileURL(pagePath).href;
    const requests = [];
    const complaints = [];
    listeners.push((message) => {
        if (message.sessionId !== sessionId)
            return;
        if (message.method === 'Network.requestWillBeSent')
            requests.push(message.params.request.url);
        if (message.method === 'Log.entryAdded' && message.params.entry.level === 'error')
            complaints.push(message.params.entry.text);
        if (message.method === 'Runtime.exceptionThrown')
            complaints.push(JSON.stringify(message.params.exceptionDetails));
    });
    await Page('Network.enable');
    await Page('Log.enable');
    await Page('Runtime.enable');
    await Page('Page.enable');
    await Page('Page.navigate', { url: pageUrl });
    await Ready(tab);

    // The picture's texts have their font, which the page holds.
    const pictureFont = await Evaluate(`[...document.fonts].filter((face) => face.family.replace(/"/g, '') ===
        'Picture Sans').map((face) => face.status).join(' ')`);
    if (pictureFont !== 'loaded')
        Fail(`the picture's font is ${JSON.stringify(pictureFont)}, not loaded`);

    // Their accessible names, as a screen reader is told them.
    await Page('Accessibility.enable');
    const { nodes } = await Page('Accessibility.getFullAXTree');
    const named = nodes.filter((node) => !node.ignored).map((node) => `${node.role?.value}: ${node.name?.value ?? ''}`);
    for (const wanted of ['textbox: Редактор модели', 'combobox: Вид', 'image: Рисунок', 'status: ',
        'spinbutton: Номер линии', 'textbox: Xn', 'textbox: Yn', 'textbox: Zn', 'textbox: Xk', 'textbox: Yk',
        'textbox: Zk', 'button: Показать линию', 'button: Новый', 'button: Открыть...', 'button: Сохранить', 'button: Demo'])
        if (!named.includes(wanted))
            Fail(`no ${wanted} among the page's controls: ${named.join(' | ')}`);

    const PressKey = (key, code) => tab.PressKey(key, code);
    const Frame = () => tab.Frame();
    const TypeInto = async (id, text) => {
        await Evaluate(`document.getElementById('${id}').focus(); document.getElementById('${id}').select()`);
        await Page('Input.insertText', { text });
        await Frame();
    };
    const Value = (id) => Evaluate(`document.getElementById('${id}').value`);

    // Every control is reached with Tab, in the page's order.
    const controls = ['new', 'open', 'save', 'model-text', 'line-number', 'Xn', 'Xk', 'Yn', 'Yk', 'Zn', 'Zk',
        'show-line', 'view', 'demo'];
    await Evaluate(`document.activeElement?.blur()`);
    const reached = [];
    for (let k = 0; k < controls.length + 4 && reached.length < controls.length; ++k) {
        await PressKey('Tab', 9);
        const id = await Evaluate(`document.activeElement?.id ?? ''`);
        if (controls.includes(id) && !reached.includes(id))
            reached.push(id);
    }
    if (reached.join(' ') !== controls.join(' '))
        Fail(`Tab reached ${reached.join(' ')}, not ${controls.join(' ')}`);

    // At 1280x800, at 200 % zoom (half the CSS pixels at twice the density)
    // and on a phone: each control lies inside the page's scrollable area
    // and covers no other.
    for (const [width, height, scale] of [[1280, 800, 1], [640, 400, 2], [390, 844, 3]]) {
        await Page('Emulation.setDeviceMetricsOverride',
            { width, height, deviceScaleFactor: scale, mobile: width < 500 });
        await Frame();
        const boxes = await Evaluate(`(() => {
            const page = document.documentElement;
            return ${JSON.stringify(controls)}.map((id) => {
                const box = document.getElementById(id).getBoundingClientRect();
                return [id, box.left + scrollX, box.top + scrollY, box.right + scrollX, box.bottom + scrollY,
                    page.scrollWidth, page.scrollHeight];
            }); })()`);
        for (const [id, left, top, right, bottom, pageWidth, pageHeight] of boxes) {
            if (left < 0 || top < 0 || right > pageWidth || bottom > pageHeight || right <= left || bottom <= top)
                Fail(`${width}x${height} at ${scale}: ${id} lies at ${left} ${top} ${right} ${bottom}, ` +
                    `outside the page of ${pageWidth}x${pageHeight}`);
            for (const [other, l, t, r, b] of boxes)
                if (other > id && left < r && l < right && top < b && t < bottom)
                    Fail(`${width}x${height} at ${scale}: ${id} and ${other} overlap`);
        }
    }
    await Page('Emulation.clearDeviceMetricsOverride');
    await Frame();
    const GreenPixels = () => Evaluate(`(() => {
        const canvas = document.getElementById('picture');
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let green = 0;
        for (let i = 0; i < data.length; i += 4)
            green += data[i] === 0 && data[i + 1] === 128 && data[i + 2] === 0 ? 1 : 0;
        return green; })()`);

    // The line debugger: the boxes show the chosen line; a box changed
    // rewrites that line's number in the text, a line past the text's end
    // is added; "Показать линию" (with the keyboard) draws it in green until
    // the text changes.
    await TypeInto('model-text', '0 1 2 3 4 5 6\n1 10 20 30 40 50 60\n');
    await TypeInto('line-number', '1');
    const shownBoxes = [];
    for (const box of ['Xn', 'Yn', 'Zn', 'Xk', 'Yk', 'Zk'])
        shownBoxes.push(await Value(box));
    if (shownBoxes.join(' ') !== '10 20 30 40 50 60')
        Fail(`line 1's boxes show ${shownBoxes.join(' ')}`);
    await TypeInto('Yk', '55');
    await TypeInto('line-number', '77');
    if (await Value('line-number') !== '49')
        Fail(`the line number 77 is shown as ${await Value('line-number')}, not 49`);
    await TypeInto('line-number', '3');
    await TypeInto('Xn', '7');
    const debugged = await Value('model-text');
    if (debugged !== '0 1 2 3 4 5 6\n1 10 20 30 40 55 60\n2 0 0 0 0 0 0\n3 7 0 0 0 0 0\n')
        Fail(`the debugger made the text ${JSON.stringify(debugged)}`);
    await TypeInto('line-number', '1');
    await Evaluate(`document.getElementById('show-line').focus()`);
    await PressKey(' ', 32);
    await Frame();
    if (await GreenPixels() === 0)
        Fail('"Показать линию" drew no green line');
    await TypeInto('model-text', debugged + ' ');
    if (await GreenPixels() !== 0)
        Fail('the selected line stayed after the text changed');

    for (const model of models) {
        // Typed over whatever the editor held.
        await Evaluate(`document.getElementById('model-text').focus(); document.getElementById('model-text').select()`);
        await Page('Input.insertText', { text: readFileSync(model, 'latin1') });
        await Frame();
        // The reader's messages in the status strip, once the pause after
        // typing is over (where it stumbled follows them:
        // status-in-chromium.mjs checks that).
        for (const start = Date.now(); await Evaluate(`document.getElementById('status').hasAttribute('aria-busy')`);) {
            if (Date.now() - start > 10000)
                throw new Error(`${model}: the status stayed busy`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
        const { messages } = JSON.parse(readFileSync(join(expectedFolder, `${basename(model, extname(model))}.json`)));
        const status = await Evaluate(`document.getElementById('status').textContent`);
        if (!status.startsWith(messages.join('\n')) || (messages.length === 0) !== (status === ''))
            Fail(`${model}: the status says ${JSON.stringify(status)} instead of ${JSON.stringify(messages)}`);
        for (const view of [0, 1, 2]) {
            await ChooseWithKeys(tab, 'view', view);
            const name = `${basename(model, extname(model))}-${view}`;
            const shown = await CanvasPixels(tab, '#picture');
            const expected = readFileSync(join(expectedFolder, `${name}.rgba`));
            // The title as the window draws it, and a margin for the browser's
            // rendering of the same font.
            const box = readFileSync(join(expectedFolder, `${name}.text`), 'utf8').trim().split(' ').map(Number);
            const [left, top, right, bottom] = box.length === 4 ? [box[0] - 4, box[1] - 4, box[2] + 4, box[3] + 4] :
                [0, 0, 0, 0];
            let wrong = 0;
            let first = '';
            let titleInk = 0;
            for (let p = 0; p < 632 * 416; ++p) {
                const [x, y, i] = [p % 632, Math.floor(p / 632), p * 4];
                const same = shown[i] === expected[i] && shown[i + 1] === expected[i + 1] &&
                    shown[i + 2] === expected[i + 2];
                if (x >= left && x < right && y >= top && y < bottom) {
                    titleInk += shown[i] < 128 && shown[i + 1] < 128 && shown[i + 2] < 128 ? 1 : 0;
                    continue;
                }
                if (!same && wrong++ === 0)
                    first = `(${x}, ${y}) ${[...shown.subarray(i, i + 3)]} instead of ${[...expected.subarray(i, i + 3)]}`;
            }
            if (shown.length !== expected.length || wrong > 0)
                Fail(`${name}: ${wrong} pixels differ from the window's, the first at ${first}`);
            if (box.length === 4 && titleInk === 0)
                Fail(`${name}: no title drawn`);
        }
    }

    // What was typed last is there again after a reload, and in a new tab
    // after the tab was closed, with the view chosen.
    const lastText = readFileSync(models[models.length - 1], 'latin1');
    const lastView = await Evaluate(`document.getElementById('view').value`);
    const Kept = async (where) => {
        const [text, chosen] = await Evaluate(`[document.getElementById('model-text').value,
            document.getElementById('view').value]`);
        // The editor keeps line breaks as LF.
        if (text !== lastText.replace(/\r\n?/g, '\n') || chosen !== lastView)
            Fail(`${where}: the editor holds ${JSON.stringify(text.slice(0, 40))} in view ${chosen}`);
    };
    await Page('Page.reload');
    await Ready(tab);
    await Kept('after a reload');
    await Send('Target.closeTarget', { targetId });
    tab = await browser.OpenTab();
    ({ targetId, sessionId } = tab);
    for (const domain of ['Network', 'Log', 'Runtime', 'Page'])
        await Page(`${domain}.enable`);
    await Page('Page.navigate', { url: pageUrl });
    await Ready(tab);
    await Kept('in a new tab');

    // "Открыть..." and "Сохранить": each file opened, with the text where
    // the reader stumbled selected, and saved as the window saves it: CR LF
    // between lines in the encoding it came in, byte for byte the file when
    // it had them already. Replacing unsaved text is asked and agreed to.
    const downloads = join(profile, 'downloads');
    mkdirSync(downloads);
    await Send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true });
    let asked = 0;
    listeners.push((message) => {
        if (message.sessionId === sessionId && message.method === 'Page.javascriptDialogOpening') {
            ++asked;
            Page('Page.handleJavaScriptDialog', { accept: true });
        }
    });
    const Downloaded = () => new Promise((resolve) => {
        listeners.push((message) => {
            if (message.method === 'Browser.downloadProgress' && message.params.state === 'completed')
                resolve(readFileSync(join(downloads, message.params.guid)));
        });
    });
    const files = [
        // name, bytes, the bytes saved when not the same, what is selected
        // when that is checked
        ['cp1251.txt', Buffer.from('1 2 3 4 5 6 7\r\n2 \xEB 3', 'latin1'), null, '\u043B'],
        ['lf.txt', Buffer.from('1 2 3 4 5 6 7\n2 1.5 0\r3', 'latin1'),
            Buffer.from('1 2 3 4 5 6 7\r\n2 1.5 0\r\n3', 'latin1'), '1.5'],
        ['utf8-mark.txt', Buffer.from('\xEF\xBB\xBF1 2 3\r\n\xD0\x90', 'latin1'), null, null],
        ['utf16le.txt', Buffer.from('\xFF\xFE1\0 \0\x00\xD8\r\0\n\0' + '2\0', 'latin1'), null, null],
        ['utf16be.txt', Buffer.from('\xFE\xFF\0' + '1\0 \x04\x10', 'latin1'), null, null],
        ['cp1251-as-utf16.txt', Buffer.from('\xFF\xFE1 ', 'latin1'), null, null],
    ];
    const { root } = await Page('DOM.getDocument');
    const { nodeId } = await Page('DOM.querySelector', { nodeId: root.nodeId, selector: '#open-file' });
    await TypeInto('model-text', 'x');
    for (const [name, bytes, saved, selected] of files) {
        const path = join(profile, name);
        writeFileSync(path, bytes);
        await Page('DOM.setFileInputFiles', { nodeId, files: [path] });
        const start = Date.now();
        while (await Evaluate(`document.getElementById('model-text').value`) === 'x' ||
            !await Evaluate(`document.activeElement === document.getElementById('model-text')`)) {
            if (Date.now() - start > 10000)
                throw new Error(`${name} was not opened`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
        await Frame();
        const shown = await Evaluate(`(() => { const e = document.getElementById('model-text');
            return e.value.slice(e.selectionStart, e.selectionEnd); })()`);
        if (selected !== null && shown !== selected)
            Fail(`${name}: ${JSON.stringify(shown)} selected instead of ${JSON.stringify(selected)}`);
        const downloaded = Downloaded();
        await Evaluate(`document.getElementById('save').click()`);
        const written = await downloaded;
        if (!written.equals(saved ?? bytes))
            Fail(`${name}: saved as ${written.toString('hex')} instead of ${(saved ?? bytes).toString('hex')}`);
        // Changed and not saved: the next file asks first.
        await TypeInto('model-text', 'x');
    }
    if (asked !== files.length)
        Fail(`replacing unsaved text was asked ${asked} times, not ${files.length}`);

    // "Demo" (with the keyboard) and "Новый": the demonstration model, its
    // first line in the boxes, then an empty text; asked only while the text
    // is not saved.
    const Press = async (id) => {
        await Evaluate(`document.getElementById('${id}').focus()`);
        await PressKey(' ', 32);
        await Frame();
    };
    const demo = ' 0 40 10  0  0 10  0\n 1  0 10  0 20 40  0\n 2 20 40  0 40 10  0\n' +
        ' 3 40 10  0 20 20 40\n 4  0 10  0 20 20 40\n 5 20 40  0 20 20 40';
    const steps = [
        // button, text it leaves, asked before
        ['demo', demo, true],
        ['new', '', false],
        ['demo', demo, false],
    ];
    for (const [button, text, ask] of steps) {
        if (button === 'demo')
            await TypeInto('line-number', '4');
        const before = asked;
        await Press(button);
        const [shown, line] = [await Value('model-text'), await Value('line-number')];
        if (shown !== text || asked - before !== (ask ? 1 : 0))
            Fail(`"${button}" left ${JSON.stringify(shown)}, asked ${asked - before} times`);
        if (button === 'demo' && (line !== '0' || await Value('Xn') !== '40' || await Value('Zk') !== '0'))
            Fail(`"Demo" left line ${line} in the debugger`);
    }
    await TypeInto('model-text', 'x');
    const before = asked;
    await Press('new');
    if (await Value('model-text') !== '' || asked !== before + 1)
        Fail(`"Новый" over unsaved text left ${JSON.stringify(await Value('model-text'))}, asked ${asked - before}`);

    // The module inlined in the page is a data: address, which stays in it.
    const outside = requests.filter((url) => url !== pageUrl && !url.startsWith('data:'));
    if (outside.length > 0)
        Fail(`the page asked for ${outside.join(', ')}`);
    for (const complaint of complaints)
        Fail(`the page said: ${complaint.slice(0, 300)}`);
    console.log(`${models.length * 3} pictures looked at`);
}

await RunAndExit(browser, failures, Run);
