// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's "Модель в пространстве" in headless Chromium: the student
// opens it, drags with each mouse button, turns the wheel, presses the
// arrows and + and −, the direction buttons, "Вписать", a double click and
// "Стерео", changes the text and the debugger's line while it is open, and
// closes it with Escape. After each group of gestures the canvas must hold
// the window's pixels for the same gestures, which web-core-expected draws,
// outside the boxes round the letters (the browser's font draws them), and
// the letters must be there. Also: the viewer's controls have their names and
// the window's tooltips, and the page reports no error.
//   node space-in-chromium.mjs CHROMIUM PAGE.html PROFILE_FOLDER EXPECTED_TOOL OUT_FOLDER MODEL
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { CanvasPixels, Ready, RunAndExit, StartChromium } from './DevToolsPipe.mjs';

const [chromiumPath, pagePath, profile, tool, out, model] = process.argv.slice(2);
const failures = [];
const Fail = (text) => failures.push(text);

const browser = StartChromium(chromiumPath, profile);

async function Run() {
    const tab = await browser.OpenTab();
    const { Page, Evaluate, Frame, PressKey } = tab;
    const complaints = [];
    browser.listeners.push((message) => {
        if (message.sessionId !== tab.sessionId)
            return;
        if (message.method === 'Log.entryAdded' && message.params.entry.level === 'error')
            complaints.push(message.params.entry.text);
        if (message.method === 'Runtime.exceptionThrown')
            complaints.push(JSON.stringify(message.params.exceptionDetails));
    });
    for (const domain of ['Log', 'Runtime', 'Page'])
        await Page(`${domain}.enable`);
    await Page('Page.navigate', { url: pathToFileURL(pagePath).href });
    await Ready(tab);

    const TypeInto = async (selector, text) => {
        await Evaluate(`document.querySelector('${selector}').focus(); document.querySelector('${selector}').select()`);
        await Page('Input.insertText', { text });
        await Frame();
    };
    const modelText = readFileSync(model, 'latin1').replace(/\r\n?/g, '\n');
    await TypeInto('#model-text', modelText);

    // The mouse, as the student moves it: places in CSS pixels of the page.
    const buttonBits = { left: 1, middle: 4, right: 2 };
    const Mouse = (type, x, y, button = 'none', clickCount = 1) => Page('Input.dispatchMouseEvent',
        { type, x, y, button, buttons: type === 'mouseReleased' ? 0 : (buttonBits[button] ?? 0), clickCount });
    const Centre = (selector) => Evaluate(`(() => {
        const box = document.querySelector('${selector}').getBoundingClientRect();
        return [Math.round(box.left + box.width / 2), Math.round(box.top + box.height / 2)]; })()`);
    const Click = async (selector) => {
        const [x, y] = await Centre(selector);
        await Mouse('mousePressed', x, y, 'left');
        await Mouse('mouseReleased', x, y, 'left');
    };
    const ButtonCalled = (caption) => `#space-viewer button:nth-of-type(${['Изометрия', 'Диметрия', 'Спереди',
        'Сверху', 'Слева', 'Вписать'].indexOf(caption) + 1})`;

    await Click('#space');
    await Frame();
    if (!await Evaluate(`document.getElementById('space-dialog').open`))
        throw new Error('"Модель в пространстве" opened no dialog');
    if (!await Evaluate(`document.activeElement === document.querySelector('#space-viewer canvas')`))
        Fail('the picture has not the keyboard when the dialog opens');

    // Their names and the window's tooltips, as a screen reader is told them.
    await Page('Accessibility.enable');
    const { nodes } = await Page('Accessibility.getFullAXTree');
    // The tooltip's lines run together as a description.
    const Words = (text) => text.replace(/\s+/g, ' ');
    const named = nodes.filter((node) => !node.ignored).map((node) => Words(
        `${node.role?.value}: ${node.name?.value ?? ''}${node.description?.value ? ` (${node.description.value})` : ''}`));
    for (const wanted of ['button: Модель в пространстве', 'dialog: Модель в пространстве',
        'image: Модель в пространстве (Левая кнопка мыши или стрелки: повернуть и наклонить.\n' +
        'Правая или средняя кнопка мыши: сдвинуть.\n' +
        'Колесо мыши: крупнее и мельче у указателя, + и −: у середины модели.\n' +
        'Двойной щелчок или «Вписать»: модель во всё окно.)',
        'button: Изометрия', 'button: Диметрия', 'button: Спереди', 'button: Сверху', 'button: Слева',
        'button: Вписать (Модель во всё окно)', 'checkbox: Стерео (Для красно-голубых очков)', 'button: Закрыть (Esc)'])
        if (!named.includes(Words(wanted)))
            Fail(`no ${JSON.stringify(wanted)} among the page's controls: ${JSON.stringify(named.slice(0, 60))}`);

    const canvas = '#space-viewer canvas';
    // From the picture, Tab reaches the buttons and "Стерео" in their order.
    const reached = [];
    for (let k = 0; k < 7; ++k) {
        await PressKey('Tab', 9);
        reached.push(await Evaluate(`document.activeElement.textContent || document.activeElement.parentElement.textContent`));
    }
    if (reached.join(' ') !== 'Изометрия Диметрия Спереди Сверху Слева Вписать Стерео')
        Fail(`Tab from the picture reached ${reached.join(' ')}`);
    await Evaluate(`document.querySelector('${canvas}').focus()`);
    const [width, height] = await Evaluate(`[document.querySelector('${canvas}').width,
        document.querySelector('${canvas}').height]`);
    const [corner] = [await Evaluate(`(() => { const box = document.querySelector('${canvas}').getBoundingClientRect();
        return [box.left, box.top]; })()`)];
    const [cx, cy] = [Math.round(corner[0] + width / 2), Math.round(corner[1] + height / 2)];
    const changedModel = join(out, 'changed.txt');
    writeFileSync(changedModel, `${modelText}\n6 0 0 0 30 -20 30\n`, 'latin1');

    // Each gesture as the student makes it, and as the window's view hands
    // it to the gestures (web-core-expected's steps); a name takes a shot.
    const keys = { ArrowLeft: [37, 0], ArrowRight: [39, 1], ArrowUp: [38, 2], ArrowDown: [40, 3], '+': [187, 4],
        '-': [189, 5] };
    const gestures = [
        ['shot', 'opened'],
        ['drag', 'left', [[20, 0], [10, -14], [-3, 7]]],
        ['shot', 'turned'],
        ['key', 'ArrowRight'], ['key', 'ArrowRight'], ['key', 'ArrowDown'], ['key', 'ArrowLeft'], ['key', 'ArrowUp'],
        ['key', 'ArrowDown'],
        ['shot', 'keys'],
        ['wheel', 120, 60, -30], ['wheel', 120, -40, 20], ['wheel', 120, 0, 0], ['wheel', 120, 10, 10],
        ['wheel', 120, 10, 10], ['wheel', -120, -70, 5], ['wheel', -120, -70, 5],
        ['shot', 'wheel'],
        ['drag', 'right', [[15, 10], [4, -2]]], ['drag', 'middle', [[-7, 4]]],
        ['shot', 'panned'],
        // One finger turns, two side by side move.
        ['touch', 1, [[-9, 5], [-6, 0]]], ['touch', 2, [[12, -8]]],
        ['shot', 'touched'],
        ['key', '+'], ['key', '+'], ['key', '-'],
        ['shot', 'zoomed'],
        ['button', 'Спереди'], ['shot', 'front'],
        ['doubleclick'], ['shot', 'fitted'],
        ['button', 'Сверху'], ['drag', 'left', [[8, 30]]], ['shot', 'top'],
        ['button', 'Слева'], ['button', 'Вписать'], ['shot', 'left'],
        ['button', 'Диметрия'], ['shot', 'dimetric'],
        ['stereo'], ['shot', 'stereo'],
        ['key', 'ArrowLeft'], ['drag', 'left', [[-12, 6]]], ['shot', 'stereo-turned'],
        ['stereo'],
        ['button', 'Изометрия'], ['drag', 'left', [[30, 10]]],
        ['edit'], ['shot', 'followed'],
        // On a screen of twice the resolution: drawn at its pixels.
        ['sharp', 'sharp'],
    ];
    const steps = [];
    const shots = new Map();
    for (const [kind, ...with_] of gestures) {
        if (kind === 'shot' || kind === 'sharp') {
            const scale = kind === 'sharp' ? 2 : 1;
            if (scale !== 1)
                await Page('Emulation.setDeviceMetricsOverride',
                    { width: 1280, height: 800, deviceScaleFactor: scale, mobile: false });
            await Frame();
            // Redrawn at the screen's pixels when the browser tells the page
            // of the new screen, which a loaded machine may do a frame late.
            for (const start = Date.now(); !await Evaluate(`(() => {
                const shown = document.querySelector('${canvas}');
                return shown.width === Math.ceil(shown.clientWidth * ${scale}); })()`);) {
                if (Date.now() - start > 10000)
                    throw new Error(`the viewer was not drawn at ${scale} device pixels per pixel`);
                await new Promise((resolve) => setTimeout(resolve, 20));
            }
            shots.set(with_[0], [scale, await CanvasPixels(tab, canvas)]);
            steps.push(`${kind} ${with_[0]}`);
            if (scale !== 1)
                await Page('Emulation.clearDeviceMetricsOverride');
        } else if (kind === 'drag') {
            const [button, moves] = with_;
            let [x, y] = [cx, cy];
            await Mouse('mousePressed', x, y, button);
            for (const [dx, dy] of moves) {
                [x, y] = [x + dx, y + dy];
                await Mouse('mouseMoved', x, y, button);
                steps.push(`drag ${['left', 'middle', 'right'].indexOf(button)} ${dx} ${dy}`);
            }
            await Mouse('mouseReleased', x, y, button);
        } else if (kind === 'touch') {
            const [fingers, moves] = with_;
            let points = [[cx, cy], [cx + 40, cy]].slice(0, fingers);
            const Touch = (type) => Page('Input.dispatchTouchEvent', { type,
                touchPoints: type === 'touchEnd' ? [] : points.map(([x, y], id) => ({ x, y, id })) });
            await Touch('touchStart');
            for (const [dx, dy] of moves) {
                points = points.map(([x, y]) => [x + dx, y + dy]);
                await Touch('touchMove');
                await Frame();
                steps.push(`drag ${fingers === 1 ? 0 : 2} ${dx} ${dy}`);
            }
            await Touch('touchEnd');
        } else if (kind === 'key') {
            const [code, key] = keys[with_[0]];
            await PressKey(with_[0], code);
            steps.push(`key ${key}`);
        } else if (kind === 'wheel') {
            // A notch away from the student, 120 as the window gets it,
            // towards them -120: the browser scrolls up or down.
            const [angle, dx, dy] = with_;
            await Page('Input.dispatchMouseEvent',
                { type: 'mouseWheel', x: cx + dx, y: cy + dy, deltaX: 0, deltaY: -angle });
            steps.push(`wheel ${angle} ${cx + dx - corner[0]} ${cy + dy - corner[1]}`);
        } else if (kind === 'button') {
            await Click(ButtonCalled(with_[0]));
            const direction = ['Изометрия', 'Диметрия', 'Спереди', 'Сверху', 'Слева'].indexOf(with_[0]);
            steps.push(direction >= 0 ? `choose ${direction}` : 'fit');
        } else if (kind === 'doubleclick') {
            for (const clickCount of [1, 2]) {
                await Mouse('mousePressed', cx, cy, 'left', clickCount);
                await Mouse('mouseReleased', cx, cy, 'left', clickCount);
            }
            steps.push('fit');
        } else if (kind === 'stereo') {
            await Click('#space-dialog input[type=checkbox]');
            steps.push(`stereo ${await Evaluate(`document.querySelector('#space-dialog input').checked`) ? 1 : 0}`);
        } else if (kind === 'edit') {
            // Typed while the dialog stays open, and a line chosen: the
            // model changes, the turn stays, the line is green.
            await TypeInto('#model-text', readFileSync(changedModel, 'latin1'));
            await TypeInto('#line-number', '6');
            steps.push(`show ${changedModel} 6`);
        }
    }
    execFileSync(tool, ['space', out, model, String(width), String(height), ...steps], { stdio: 'inherit' });

    for (const [name, [scale, shown]] of shots) {
        const expected = readFileSync(join(out, `${name}.rgba`));
        const [deviceWidth, deviceHeight] = [width * scale, height * scale];
        const letters = readFileSync(join(out, `${name}.letters`), 'utf8').split('\n').filter(Boolean)
            .map((line) => line.split(' ')).map(([x, y, letter]) => [Number(x) * scale, Number(y) * scale, letter]);
        // Round each letter where the window drew it, a box for the
        // browser's rendering of the font.
        const InLetter = (x, y) => letters.some(([lx, ly]) =>
            x >= lx - 3 * scale && x < lx + 12 * scale && y >= ly - 3 * scale && y < ly + 17 * scale);
        // The border of a wide pen's line, within a pixel of its edge, where
        // Qt rounds the outline to a 64th of a pixel and so differs from the
        // core now and then: no more than a pixel in a hundred of the line.
        const wide = readFileSync(join(out, `${name}.wide`), 'utf8').split('\n').filter(Boolean)
            .map((line) => line.split(' ').map((value) => Number(value) * scale));
        const OnBorder = (x, y) => wide.some(([x0, y0, x1, y1, w]) => {
            const [dx, dy, rx, ry] = [x1 - x0, y1 - y0, x + 0.5 - x0, y + 0.5 - y0];
            const along = dx || dy ? Math.min(1, Math.max(0, (rx * dx + ry * dy) / (dx * dx + dy * dy))) : 0;
            return Math.abs(Math.hypot(rx - along * dx, ry - along * dy) - w / 2) <= 1;
        });
        const borderAllowed = Math.ceil(wide.reduce((sum, [x0, y0, x1, y1, w]) =>
            sum + (Math.hypot(x1 - x0, y1 - y0) + w) * w, 0) / 100);
        const background = [expected[0], expected[1], expected[2]];
        const ink = letters.map(() => 0);
        let wrong = 0;
        let border = 0;
        let first = '';
        for (let p = 0; p < deviceWidth * deviceHeight; ++p) {
            const [x, y, i] = [p % deviceWidth, Math.floor(p / deviceWidth), p * 4];
            if (InLetter(x, y)) {
                letters.forEach(([lx, ly], k) => {
                    if (x >= lx && x < lx + 8 * scale && y >= ly && y < ly + 14 * scale &&
                        Math.abs(shown[i] - background[0]) + Math.abs(shown[i + 2] - background[2]) > 100)
                        ++ink[k];
                });
                continue;
            }
            if (shown[i] === expected[i] && shown[i + 1] === expected[i + 1] && shown[i + 2] === expected[i + 2])
                continue;
            if (OnBorder(x, y) && ++border <= borderAllowed)
                continue;
            if (wrong++ === 0)
                first = `(${x}, ${y}) ${[...shown.subarray(i, i + 3)]} instead of ${[...expected.subarray(i, i + 3)]}`;
        }
        if (shown.length !== expected.length || wrong > 0)
            Fail(`${name}: ${wrong} pixels differ from the window's, the first at ${first}`);
        ink.forEach((count, k) => {
            if (count === 0)
                Fail(`${name}: no letter ${letters[k][2]} at ${letters[k][0]}, ${letters[k][1]}`);
        });
    }

    // Escape closes it (the keyboard with the picture), and the page's
    // button has the keyboard again.
    await Evaluate(`document.querySelector('${canvas}').focus()`);
    await PressKey('Escape', 27);
    await Frame();
    if (await Evaluate(`document.getElementById('space-dialog').open`))
        Fail('Escape left the dialog open');
    if (!await Evaluate(`document.activeElement === document.getElementById('space')`))
        Fail('"Модель в пространстве" has not the keyboard after the dialog closed');

    for (const complaint of complaints)
        Fail(`the page said: ${complaint.slice(0, 300)}`);
}

await RunAndExit(browser, failures, Run);
