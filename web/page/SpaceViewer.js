// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Модель в пространстве": the model that the student turns, zooms, moves
// and fits, in a container of whatever page shows it (this page's dialog,
// the teacher's report). What each gesture does, and the picture, are the
// core's (its Space* functions, the window's C++); this only hands it the
// browser's events and puts its pixels and letters on a canvas.
//   const viewer = CreateSpaceViewer(core, container);
//   viewer.Show(text, selectedLine);   // the model in the text; the turn stays
//   viewer.Focus();                    // the arrow keys turn it
'use strict';

function CreateSpaceViewer(core, container) {
    // The window's font for the picture's letters: "MS Sans Serif" at 11
    // pixels, matched to Liberation Sans where it is not installed.
    const letterFont = '11px "Picture Sans", "Liberation Sans", Arial, sans-serif';
    const viewer = core._SpaceCreate();
    const encoder = new TextEncoder();

    const root = document.createElement('div');
    root.className = 'space-viewer';
    const canvas = document.createElement('canvas');
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', 'Модель в пространстве');
    canvas.tabIndex = 0;
    canvas.title = 'Левая кнопка мыши или стрелки: повернуть и наклонить.\n' +
        'Правая или средняя кнопка мыши: сдвинуть.\n' +
        'Колесо мыши: крупнее и мельче у указателя, + и −: у середины модели.\n' +
        'Двойной щелчок или «Вписать»: модель во всё окно.';
    const context = canvas.getContext('2d');
    const row = document.createElement('div');
    row.className = 'space-buttons';
    root.append(canvas, row);
    container.append(root);

    // A click on a button leaves the keyboard with the picture, as in the
    // window; Tab still reaches the buttons.
    function AddButton(caption, title, action) {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = caption;
        if (title)
            button.title = title;
        button.addEventListener('mousedown', (event) => event.preventDefault());
        button.addEventListener('click', () => {
            action();
            Draw();
        });
        row.append(button);
        return button;
    }
    // In the order of the core's directions.
    ['Изометрия', 'Диметрия', 'Спереди', 'Сверху', 'Слева'].forEach((caption, direction) =>
        AddButton(caption, '', () => core._SpaceChoose(viewer, direction)));
    AddButton('Вписать', 'Модель во всё окно', () => core._SpaceFit(viewer));
    const stereoLabel = document.createElement('label');
    stereoLabel.className = 'space-stereo';
    const stereo = document.createElement('input');
    stereo.type = 'checkbox';
    stereo.title = 'Для красно-голубых очков';
    stereoLabel.append(stereo, 'Стерео');
    stereoLabel.addEventListener('mousedown', (event) => event.preventDefault());
    stereo.addEventListener('change', () => {
        core._SpaceSetStereo(viewer, stereo.checked ? 1 : 0);
        Draw();
    });
    row.append(stereoLabel);

    // At the screen's resolution, the canvas as large as the page lays it
    // out; nothing while it is not shown.
    function Draw() {
        const scale = window.devicePixelRatio || 1;
        const [width, height] = [Math.ceil(canvas.clientWidth * scale), Math.ceil(canvas.clientHeight * scale)];
        if (width === 0 || height === 0)
            return;
        if (canvas.width !== width || canvas.height !== height)
            [canvas.width, canvas.height] = [width, height];
        const pixels = core._SpaceDraw(viewer, width, height, scale);
        context.setTransform(1, 0, 0, 1, 0, 0);
        context.putImageData(new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pixels, width * height * 4),
            width, height), 0, 0);
        // The letters over the lines: their box, the picture's background,
        // would cover the lines the window draws over it.
        const { texts } = JSON.parse(core.UTF8ToString(core._SpaceTextsAsJson(viewer)));
        context.setTransform(scale, 0, 0, scale, 0, 0);
        context.font = letterFont;
        context.textBaseline = 'top';
        for (const { x, y, text, color: [r, g, b] } of texts) {
            context.fillStyle = `rgb(${r}, ${g}, ${b})`;
            context.fillText(text, x, y);
        }
    }
    new ResizeObserver(Draw).observe(canvas);
    // Zoomed, or moved to a screen of another resolution.
    window.addEventListener('resize', Draw);

    // The pointer's place in whole CSS pixels from the canvas's corner.
    function Place(event) {
        const box = canvas.getBoundingClientRect();
        return [Math.round(event.clientX - box.left), Math.round(event.clientY - box.top)];
    }

    // A mouse drags with one button at a time: the main one turns, the
    // others move. One finger turns; two move the picture with their middle
    // and zoom as they spread or close.
    let drag = null;
    const touches = new Map();
    let pinch = null;
    function Pinch() {
        const [[x1, y1], [x2, y2]] = [...touches.values()];
        return { middle: [Math.round((x1 + x2) / 2), Math.round((y1 + y2) / 2)], spread: Math.hypot(x2 - x1, y2 - y1) };
    }
    canvas.addEventListener('pointerdown', (event) => {
        canvas.focus();
        if (event.pointerType === 'touch') {
            touches.set(event.pointerId, Place(event));
            canvas.setPointerCapture(event.pointerId);
            pinch = touches.size === 2 ? Pinch() : null;
            drag = touches.size === 1 ? { button: 0, at: Place(event), pointer: event.pointerId } : null;
            return;
        }
        // No scrolling with the middle button, no menu with the right one.
        event.preventDefault();
        if (drag || event.button > 2)
            return;
        drag = { button: event.button, at: Place(event), pointer: event.pointerId };
        canvas.setPointerCapture(event.pointerId);
    });
    // Both fingers' moves of a frame taken together: one after the other
    // they would close and spread the fingers, and zoom.
    let pinchPending = false;
    function MovePinch() {
        pinchPending = false;
        if (!pinch || touches.size !== 2)
            return;
        const now = Pinch();
        core._SpaceDrag(viewer, 2, now.middle[0] - pinch.middle[0], now.middle[1] - pinch.middle[1]);
        // Twice as far apart: three notches of the wheel.
        if (pinch.spread > 0 && now.spread > 0)
            core._SpaceWheel(viewer, Math.round(Math.log2(now.spread / pinch.spread) * 360), ...now.middle);
        pinch = now;
        Draw();
    }
    canvas.addEventListener('pointermove', (event) => {
        if (event.pointerType === 'touch' && touches.has(event.pointerId)) {
            touches.set(event.pointerId, Place(event));
            if (pinch && touches.size === 2) {
                if (!pinchPending)
                    requestAnimationFrame(MovePinch);
                pinchPending = true;
                return;
            }
        }
        if (!drag || drag.pointer !== event.pointerId)
            return;
        // The dragging button let go while another was held: the drag ends.
        if (event.pointerType !== 'touch' && !(event.buttons & [1, 4, 2][drag.button])) {
            drag = null;
            return;
        }
        const at = Place(event);
        const [dx, dy] = [at[0] - drag.at[0], at[1] - drag.at[1]];
        drag.at = at;
        if (dx === 0 && dy === 0)
            return;
        core._SpaceDrag(viewer, drag.button, dx, dy);
        Draw();
    });
    function End(event) {
        touches.delete(event.pointerId);
        pinch = null;
        // The last button or the finger let go.
        if (drag && drag.pointer === event.pointerId)
            drag = null;
    }
    canvas.addEventListener('pointerup', End);
    canvas.addEventListener('pointercancel', End);
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.addEventListener('dblclick', (event) => {
        if (event.button !== 0)
            return;
        core._SpaceFit(viewer);
        Draw();
    });
    canvas.addEventListener('wheel', (event) => {
        event.preventDefault();
        // Chromium and Safari give the angle, 120 a notch of a mouse's
        // wheel, as the window gets it; others only the distance downwards,
        // in lines (three a notch) or pixels (about a hundred).
        const angle = event.wheelDeltaY !== undefined ? event.wheelDeltaY :
            Math.round(-event.deltaY * (event.deltaMode === 0 ? 1.2 : 40));
        if (core._SpaceWheel(viewer, angle, ...Place(event)))
            Draw();
    }, { passive: false });
    const keys = { ArrowLeft: 0, ArrowRight: 1, ArrowUp: 2, ArrowDown: 3, '+': 4, '=': 4, '-': 5, '−': 5 };
    canvas.addEventListener('keydown', (event) => {
        const key = keys[event.key];
        if (key === undefined || event.ctrlKey || event.altKey || event.metaKey)
            return;
        event.preventDefault();
        core._SpacePress(viewer, key);
        Draw();
    });

    return {
        // The model in the text (as the core reads it), line selectedLine
        // in green (none without one); the student's turn stays.
        Show(text, selectedLine = -1) {
            const bytes = encoder.encode(text);
            const address = core._malloc(Math.max(1, bytes.length));
            core.HEAPU8.set(bytes, address);
            core._SpaceShow(viewer, address, bytes.length, selectedLine);
            core._free(address);
            Draw();
        },
        Focus() {
            canvas.focus();
        },
    };
}
