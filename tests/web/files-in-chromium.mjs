// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's files in headless Chromium, driven as a student drives it (keys
// and the file inputs, through the DevTools pipe): for each model typed in
// and each view chosen, "Сохранить рисунок..." gives the canvas's pixels as
// PNG and as SVG the lines, colours and texts of the window's SVG; and
// "Сравнить с эталоном..." with the teacher's file shows the window's
// comparison picture outside its texts, the legend and the window's counts,
// until the text changes. References the window refuses are refused with
// its words, the picture left as it was. Where the browser lets the page
// write the file it opened (from a web server), "Сохранить" writes the
// window's bytes back into it, and downloads them once the text is another
// file's. The new controls have their names
// and Tab reaches every control of the page in order.
//   node files-in-chromium.mjs CHROMIUM PAGE.html PROFILE_FOLDER EXPECTED_FOLDER REFERENCE MODEL...
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { basename, extname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { CanvasPixels, ChooseWithKeys, Ready, RunAndExit, StartChromium } from './DevToolsPipe.mjs';

const [chromiumPath, pagePath, profile, expectedFolder, referencePath, ...models] = process.argv.slice(2);
const failures = [];
const Fail = (text) => failures.push(text);

const browser = StartChromium(chromiumPath, profile);
const { Send, listeners } = browser;

// An SVG file's lines as [pen ("colour width dashed"), x0, y0, x1, y1], and
// its texts, sorted: the window's (Qt's generator: polylines in groups that set
// the pen) and the page's (one element a line) alike.
function SvgContent(svg) {
    const Unescaped = (text) => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
        .replace(/&amp;/g, '&');
    const Attribute = (attributes, name) => new RegExp(`(?:^|\\s)${name}="([^"]*)"`).exec(attributes)?.[1];
    const Pen = (attributes) => `${Attribute(attributes, 'stroke')?.toLowerCase()} ` +
        `${Attribute(attributes, 'stroke-width') ?? 1} ${Attribute(attributes, 'stroke-dasharray') ? 'dashed' : 'solid'}`;
    const lines = [];
    for (const [, attributes, body] of svg.matchAll(/<g\s([^>]*)>([\s\S]*?)<\/g>/g))
        for (const [, points] of body.matchAll(/<polyline[^>]*\spoints="([^"]*)"/g)) {
            const xy = points.trim().split(/[\s,]+/).map(Number);
            for (let k = 0; k + 3 < xy.length; k += 2)
                lines.push([Pen(attributes), ...xy.slice(k, k + 4)]);
        }
    for (const [, attributes] of svg.matchAll(/<line\s([^>]*)\/>/g))
        lines.push([Pen(attributes), ...['x1', 'y1', 'x2', 'y2'].map((n) => Number(Attribute(attributes, n)))]);
    const texts = [...svg.matchAll(/<text[^>]*>([^<]*)<\/text>/g)].map(([, text]) => Unescaped(text).trim());
    return { lines, texts: texts.sort() };
}

// The lines of one list that the other lacks, taken one for one; ends of a
// line clipped at the edge agree to the precision Qt writes them in.
function Unmatched(lines, others) {
    const left = [...others];
    return lines.filter((line) => {
        const at = left.findIndex((other) => other[0] === line[0] &&
            other.slice(1).every((value, k) => Math.abs(value - line[k + 1]) <= 0.02));
        if (at >= 0)
            left.splice(at, 1);
        return at < 0;
    }).map((line) => line.join(' '));
}

async function Run() {
    const tab = await browser.OpenTab();
    const { sessionId, Page, Evaluate, Frame, PressKey } = tab;
    const complaints = [];
    listeners.push((message) => {
        if (message.sessionId === sessionId && message.method === 'Runtime.exceptionThrown')
            complaints.push(JSON.stringify(message.params.exceptionDetails));
        if (message.sessionId === sessionId && message.method === 'Log.entryAdded' &&
            message.params.entry.level === 'error')
            complaints.push(message.params.entry.text);
    });
    for (const domain of ['Runtime', 'Log', 'Page'])
        await Page(`${domain}.enable`);
    await Page('Page.navigate', { url: pathToFileURL(pagePath).href });
    await Ready(tab);

    await Page('Accessibility.enable');
    const { nodes } = await Page('Accessibility.getFullAXTree');
    const named = nodes.filter((node) => !node.ignored).map((node) => `${node.role?.value}: ${node.name?.value ?? ''}`);
    for (const wanted of ['button: Сравнить с эталоном...', 'button: Сохранить рисунок...',
        'combobox: Формат рисунка'])
        if (!named.includes(wanted))
            Fail(`no ${wanted} among the page's controls: ${named.join(' | ')}`);

    // Every control of the page, in order, with Tab alone.
    const controls = ['new', 'open', 'save', 'model-text', 'line-number', 'Xn', 'Xk', 'Yn', 'Yk', 'Zn', 'Zk',
        'show-line', 'view', 'demo', 'compare', 'save-picture', 'picture-format'];
    await Evaluate(`document.activeElement?.blur()`);
    const reached = [];
    for (let k = 0; k < controls.length; ++k) {
        await PressKey('Tab', 9);
        reached.push(await Evaluate(`document.activeElement?.id ?? ''`));
    }
    if (reached.join(' ') !== controls.join(' '))
        Fail(`Tab reached ${reached.join(' ')}, not ${controls.join(' ')}`);

    const downloads = join(profile, 'downloads');
    mkdirSync(downloads);
    await Send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: downloads, eventsEnabled: true });
    // The next download's name and bytes.
    const Downloaded = (what) => new Promise((resolve, reject) => {
        let name = '';
        const stuck = setTimeout(() => reject(new Error(`${what} downloaded nothing`)), 30000);
        const listener = (message) => {
            if (message.method === 'Browser.downloadWillBegin')
                name = message.params.suggestedFilename;
            if (message.method === 'Browser.downloadProgress' && message.params.state === 'canceled')
                reject(new Error(`${what}: the download was cancelled`));
            if (message.method === 'Browser.downloadProgress' && message.params.state === 'completed') {
                listeners.splice(listeners.indexOf(listener), 1);
                clearTimeout(stuck);
                resolve({ name, bytes: readFileSync(join(downloads, message.params.guid)) });
            }
        };
        listeners.push(listener);
    });
    const Press = async (id, key = ' ', code = 32) => {
        await Evaluate(`document.getElementById('${id}').focus()`);
        await PressKey(key, code);
    };
    // "Сохранить рисунок..." in the format chosen with the keys.
    const SavePicture = async (format) => {
        await Press('picture-format', format === 'svg' ? 'ArrowDown' : 'ArrowUp', format === 'svg' ? 40 : 38);
        if (await Evaluate(`document.getElementById('picture-format').value`) !== format)
            throw new Error(`the keys did not choose ${format}`);
        const downloaded = Downloaded(`"Сохранить рисунок..." as ${format}`);
        await Press('save-picture');
        return downloaded;
    };
    const PicturePixels = () => CanvasPixels(tab, '#picture');
    // Pixels of the canvas that differ from the PNG's, or why they cannot
    // be compared.
    const PngAgainstCanvas = (png) => Evaluate(`(async () => {
        const bytes = Uint8Array.from(atob('${png.toString('base64')}'), (c) => c.charCodeAt(0));
        const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
            { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const canvas = document.getElementById('picture');
        if (image.width !== canvas.width || image.height !== canvas.height)
            return \`\${image.width}x\${image.height} for a canvas of \${canvas.width}x\${canvas.height}\`;
        const decoded = new OffscreenCanvas(image.width, image.height).getContext('2d');
        decoded.drawImage(image, 0, 0);
        const a = decoded.getImageData(0, 0, image.width, image.height).data;
        const b = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let wrong = 0;
        for (let i = 0; i < a.length; ++i)
            wrong += a[i] !== b[i] ? 1 : 0;
        return wrong === 0 ? '' : \`\${wrong} bytes differ\`; })()`);
    const Status = () => Evaluate(`document.getElementById('status').textContent`);
    // "Сравнить с эталоном..." with the file; until the status says so.
    const CompareWith = async (path, wanted) => {
        const { root } = await Page('DOM.getDocument');
        const { nodeId } = await Page('DOM.querySelector', { nodeId: root.nodeId, selector: '#reference-file' });
        await Page('DOM.setFileInputFiles', { nodeId, files: [resolve(path)] });
        for (let wait = 0; !(await Status()).includes(wanted); ++wait) {
            if (wait > 500)
                throw new Error(`comparing with ${path}: the status says ${JSON.stringify(await Status())}`);
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
        await Frame();
    };
    const orange = `(() => { const canvas = document.getElementById('picture');
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let count = 0;
        for (let i = 0; i < data.length; i += 4)
            count += data[i] === 255 && data[i + 1] === 140 && data[i + 2] === 0 ? 1 : 0;
        return count; })()`;

    for (const model of models) {
        const stem = basename(model, extname(model));
        // Chromium lets a page download some forty files at most without
        // asking: each model on the page loaded again.
        await Page('Page.reload');
        await Ready(tab);
        await Evaluate(`document.getElementById('model-text').focus(); document.getElementById('model-text').select()`);
        await Page('Input.insertText', { text: readFileSync(model, 'latin1') });
        await Frame();
        const counts = readFileSync(join(expectedFolder, `${stem}-compared.txt`), 'utf8');
        for (const view of [0, 1, 2]) {
            await ChooseWithKeys(tab, 'view', view);
            const name = `${stem}-${view}`;
            const png = await SavePicture('png');
            const pngWrong = await PngAgainstCanvas(png.bytes);
            if (pngWrong || png.name !== 'model.png')
                Fail(`${name}: the PNG ${png.name} is not the canvas: ${pngWrong}`);

            for (const [suffix, Show] of [['', async () => {}], ['-compared', () => CompareWith(referencePath, counts)]]) {
                await Show();
                const svg = await SavePicture('svg');
                const [shown, expected] = [SvgContent(svg.bytes.toString('utf8')),
                    SvgContent(readFileSync(join(expectedFolder, `${name}${suffix}.svg`), 'utf8'))];
                const [missing, extra] = [Unmatched(expected.lines, shown.lines), Unmatched(shown.lines, expected.lines)];
                if (missing.length || extra.length)
                    Fail(`${name}${suffix}: the SVG's lines lack ${missing.slice(0, 3).join(' | ')} and have ` +
                        `${extra.slice(0, 3).join(' | ')} (${shown.lines.length} for ${expected.lines.length})`);
                if (shown.texts.join('|') !== expected.texts.join('|'))
                    Fail(`${name}${suffix}: the SVG's texts are ${shown.texts.join('|')}, not ${expected.texts.join('|')}`);
                if (svg.name !== 'model.svg')
                    Fail(`${name}${suffix}: the SVG is named ${svg.name}`);
            }

            // The comparison's picture is the window's outside its texts,
            // and the legend is drawn in the box the window's takes.
            const shown = await PicturePixels();
            const expected = readFileSync(join(expectedFolder, `${name}-compared.rgba`));
            const box = readFileSync(join(expectedFolder, `${name}-compared.text`), 'utf8').trim().split(' ').map(Number);
            let wrong = 0;
            let first = '';
            let ink = 0;
            const legendTop = 416 - 56;
            for (let p = 0; p < 632 * 416; ++p) {
                const [x, y, i] = [p % 632, Math.floor(p / 632), p * 4];
                // The title's box and the legend's words, where the browser's
                // font draws them.
                const inTexts = x >= box[0] - 4 && x < box[2] + 4 && y >= box[1] - 4 && y < box[3] + 4;
                if (inTexts) {
                    ink += x >= 632 - 150 + 22 && y >= legendTop && shown[i] < 128 && shown[i + 1] < 128 &&
                        shown[i + 2] < 128 ? 1 : 0;
                    continue;
                }
                if ((shown[i] !== expected[i] || shown[i + 1] !== expected[i + 1] || shown[i + 2] !== expected[i + 2]) &&
                    wrong++ === 0)
                    first = `(${x}, ${y}) ${[...shown.subarray(i, i + 3)]} instead of ${[...expected.subarray(i, i + 3)]}`;
            }
            if (shown.length !== expected.length || wrong > 0)
                Fail(`${name}: the comparison has ${wrong} pixels unlike the window's, the first at ${first}`);
            if (ink === 0)
                Fail(`${name}: no legend's words drawn`);
            // Below the reader's messages on the text.
            if ((await Status()).split('\n').pop() !== counts)
                Fail(`${name}: the status says ${JSON.stringify(await Status())}, not ${JSON.stringify(counts)}`);
        }
        // A change of the text ends the comparison, as a new picture in the
        // window does.
        await Evaluate(`document.getElementById('model-text').focus()`);
        await Page('Input.insertText', { text: ' ' });
        await Frame();
        if (await Evaluate(orange) !== 0 || (await Status()).includes(counts))
            Fail(`${stem}: the comparison stayed after the text changed`);
    }

    // On a screen of twice the resolution the PNG holds the canvas's device
    // pixels, as the window's on such a screen.
    await Page('Emulation.setDeviceMetricsOverride', { width: 1280, height: 800, deviceScaleFactor: 2, mobile: false });
    await Frame();
    const sharp = await SavePicture('png');
    const sharpWrong = await PngAgainstCanvas(sharp.bytes);
    if (sharpWrong || await Evaluate(`document.getElementById('picture').width`) !== 1264)
        Fail(`at twice the resolution the PNG is not the canvas of 1264 pixels: ${sharpWrong}`);
    await Page('Emulation.clearDeviceMetricsOverride');
    await Frame();

    // A reference the window refuses, in its words: the picture stays.
    const big = join(profile, 'big.txt');
    writeFileSync(big, Buffer.alloc(1024 * 1024 + 1, ' '));
    const refused = [
        ['bad.txt', '0 0 0 0 10 0 0\r\n1 10 2x 0 50 20 0\r\n',
            'Проблема с вводом строк из 7 чисел типа Integer\n из исходного файла.\nbad.txt\nСтрока 2, позиция 6: «2x»'],
        ['fifty-one.txt', Array.from({ length: 51 }, (_, i) => `${i} 0 0 0 ${i + 1} 0 0\r\n`).join(''),
            'В файле больше 50 линий: прочитаны первые 50.\nfifty-one.txt\nСтрока 51, позиция 1: «50 0 0 0 51 0 0»'],
        ['points.txt', '0 5 5 5 5 5 5\r\n', 'Эталон не содержит линий.\npoints.txt'],
        ['empty.txt', '\r\n', 'Эталон не содержит линий.\nempty.txt'],
        ['big.txt', null, 'Не удалось открыть файл big.txt: файл больше, чем вмещает редактор (1 МиБ)'],
    ];
    await Evaluate(`document.getElementById('model-text').focus(); document.getElementById('model-text').select()`);
    await Page('Input.insertText', { text: readFileSync(referencePath, 'latin1') });
    await Frame();
    // The text told of in the status first (which has nothing to say of
    // it): till the pause in typing has passed, the status still tells of
    // the text before.
    for (const start = Date.now(); await Evaluate(`document.getElementById('status').hasAttribute('aria-busy')`);) {
        if (Date.now() - start > 10000)
            throw new Error('the status stayed busy');
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    const before = await PicturePixels();
    for (const [name, text, wanted] of refused) {
        const path = join(profile, name);
        if (text !== null)
            writeFileSync(path, text, 'utf8');
        await CompareWith(path, wanted);
        if (await Status() !== wanted)
            Fail(`${name}: the status says ${JSON.stringify(await Status())}, not ${JSON.stringify(wanted)}`);
        if (!(await PicturePixels()).equals(before))
            Fail(`${name}: the picture changed`);
    }

    await InPlace();
    for (const complaint of complaints)
        Fail(`the page said: ${complaint.slice(0, 300)}`);
}

// "Открыть..." through the browser's file access and "Сохранить" back into
// the file, on the page from a web server on a port the system picks. A
// headless browser shows no file dialog: the test's stand-in for it hands
// the page a real file handle, of the origin's private file system.
async function InPlace() {
    const server = createServer((request, response) => {
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
        response.end(readFileSync(pagePath));
    });
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    try {
        const tab = await browser.OpenTab();
        const { Page, Evaluate, Frame, PressKey } = tab;
        await Page('Page.enable');
        await Page('Page.addScriptToEvaluateOnNewDocument', { source: `window.showOpenFilePicker = async () =>
            [await (await navigator.storage.getDirectory()).getFileHandle('lines.txt')];` });
        await Page('Page.navigate', { url: `http://127.0.0.1:${server.address().port}/wireframe-lab.html` });
        await Ready(tab);
        const FileBytes = () => Evaluate(`(async () => { const file = await (await (await navigator.storage
            .getDirectory()).getFileHandle('lines.txt', { create: true })).getFile();
            return [...new Uint8Array(await file.arrayBuffer())]; })()`).then((bytes) => Buffer.from(bytes));
        const opened = Buffer.from('1 2 3 4 5 6 7\r\n2 \xEB 3', 'latin1');
        await Evaluate(`(async () => { const writable = await (await (await navigator.storage.getDirectory())
            .getFileHandle('lines.txt', { create: true })).createWritable();
            await writable.write(new Uint8Array(${JSON.stringify([...opened])})); await writable.close(); })()`);
        let downloads = 0;
        const counter = (message) => {
            downloads += message.method === 'Browser.downloadWillBegin' ? 1 : 0;
        };
        listeners.push(counter);
        const Press = async (id) => {
            await Evaluate(`document.getElementById('${id}').focus()`);
            await PressKey(' ', 32);
            await Frame();
        };
        await Press('open');
        for (let wait = 0; !(await Evaluate(`document.getElementById('model-text').value`)).includes('\u043B'); ++wait) {
            if (wait > 500)
                throw new Error('the file handed over was not opened');
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
        await Evaluate(`(() => { const e = document.getElementById('model-text'); e.focus();
            e.setSelectionRange(e.value.length, e.value.length); })()`);
        await Page('Input.insertText', { text: '\n9' });
        await Press('save');
        const wanted = Buffer.from('1 2 3 4 5 6 7\r\n2 \xEB 3\r\n9', 'latin1');
        for (let wait = 0; !(await FileBytes()).equals(wanted); ++wait) {
            if (wait > 500) {
                Fail(`"Сохранить" left the file opened as ${(await FileBytes()).toString('hex')}, ` +
                    `not ${wanted.toString('hex')}`);
                break;
            }
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
        // "Demo" puts another file's text in: saved as a download, the file
        // opened left as it was.
        await Press('demo');
        await Press('save');
        for (let wait = 0; downloads === 0; ++wait) {
            if (wait > 500) {
                Fail('"Сохранить" after "Demo" downloaded nothing');
                break;
            }
            await new Promise((resolve) => setTimeout(resolve, 20));
        }
        if (!(await FileBytes()).equals(wanted))
            Fail(`"Сохранить" after "Demo" wrote ${(await FileBytes()).toString('hex')} into the file opened before`);
        listeners.splice(listeners.indexOf(counter), 1);
    } finally {
        server.closeAllConnections();
        server.close();
    }
}

await RunAndExit(browser, failures, Run);
