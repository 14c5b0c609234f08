// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page: its events, the canvas and files. Reading the model, decoding
// and encoding files and drawing its picture are the core's (StartCore,
// the program's C++ in WebAssembly).
'use strict';

(async () => {
    // The window's font for the picture's texts at 11 pixels: on Debian,
    // where "MS Sans Serif" is not to be had, Liberation Sans, which the page
    // holds as "Picture Sans" (pictureFont); without it, the next font listed.
    const titleFont = '11px "Picture Sans", "Liberation Sans", Arial, sans-serif';
    const core = await StartCore();
    await pictureFont.catch(() => undefined);
    const editor = document.getElementById('model-text');
    const view = document.getElementById('view');
    const canvas = document.getElementById('picture');
    const status = document.getElementById('status');
    const context = canvas.getContext('2d');
    const encoder = new TextEncoder();

    // The editor's text as the bytes the core reads, in its memory; freed
    // by the caller.
    function InCore(text) {
        const bytes = encoder.encode(text);
        const address = core._malloc(Math.max(1, bytes.length));
        core.HEAPU8.set(bytes, address);
        return [address, bytes.length];
    }

    function Rgb([r, g, b]) {
        return `rgb(${r}, ${g}, ${b})`;
    }

    // The texts the picture leaves to the page, their top-left corner at
    // the given point. Their box is left out: it has the picture's
    // background, and drawn now it would cover the lines that the window
    // draws over it.
    function DrawTexts(texts) {
        context.font = titleFont;
        context.textBaseline = 'top';
        for (const text of texts) {
            context.fillStyle = Rgb(text.color);
            context.fillText(text.text, text.x, text.y);
        }
    }

    // Another picture of the text than the model's, such as its comparison
    // with a reference, drawn as _DrawModelPicture draws (null for the
    // model's), and a note on it for the status strip.
    let pictureOf = null;
    function ShowPicture(drawing, note) {
        pictureOf = drawing;
        statusPart.SetNote(note);
        DrawSoon();
    }

    // At the screen's resolution, as the window draws on a high-resolution
    // screen; the canvas keeps its size on the page.
    function Draw() {
        const scale = window.devicePixelRatio || 1;
        const [width, height] = [Math.ceil(632 * scale), Math.ceil(416 * scale)];
        if (canvas.width !== width || canvas.height !== height)
            [canvas.width, canvas.height] = [width, height];
        const [address, size] = InCore(editor.value);
        const reading = JSON.parse(core.UTF8ToString(core._ReadModelAsJson(address, size)));
        const pixels = pictureOf ? pictureOf(address, size, width, height, scale) :
            core._DrawModelPicture(address, size, Number(view.value), width, height, scale,
                selectedShown ? SelectedLine() : -1);
        lastReading = reading;
        core._free(address);
        statusPart.Refresh();
        context.putImageData(new ImageData(new Uint8ClampedArray(core.HEAPU8.buffer, pixels, width * height * 4),
            width, height), 0, 0);
        const picture = JSON.parse(core.UTF8ToString(core._PictureAsJson()));
        context.setTransform(scale, 0, 0, scale, 0, 0);
        DrawTexts(picture.texts);
        context.setTransform(1, 0, 0, 1, 0, 0);
        return picture;
    }

    // The line debugger: the line's numbers in six boxes; a change of one
    // rewrites them in the editor's text (the core finds them there), so
    // that the text stays the whole model.
    const lineNumber = document.getElementById('line-number');
    const boxes = ['Xn', 'Yn', 'Zn', 'Xk', 'Yk', 'Zk'].map((name) => document.getElementById(name));
    const debuggerNote = document.getElementById('debugger-note');
    let lastReading = null;
    let selectedShown = false;

    function SelectedLine() {
        const value = Number.parseInt(lineNumber.value, 10);
        return Number.isNaN(value) ? 0 : Math.min(49, Math.max(0, value));
    }

    function RefreshBoxes() {
        const line = lastReading.lines[SelectedLine()];
        boxes.forEach((box, k) => {
            box.value = String(line[k]);
            box.removeAttribute('aria-invalid');
        });
        debuggerNote.textContent = '';
    }

    // 0..49: a number past either end is the end, an empty box 0.
    lineNumber.addEventListener('input', () => {
        const line = SelectedLine();
        if (lineNumber.value !== String(line))
            lineNumber.value = String(line);
        RefreshBoxes();
        if (selectedShown)
            DrawSoon();
    });

    function ChangeLine(box) {
        // An integer of 32 bits, as the model holds them; anything else (an
        // empty box, a lone sign while the student retypes) changes nothing.
        const valid = /^[+-]?[0-9]+$/.test(box.value.trim()) && Math.abs(Number(box.value)) <= 2147483648 &&
            Number(box.value) <= 2147483647;
        box.setAttribute('aria-invalid', String(!valid));
        if (!valid)
            return;
        const line = SelectedLine();
        const values = boxes.map((other, k) => other.getAttribute('aria-invalid') === 'true' ?
            lastReading.lines[line][k] : Number(other.value));
        const [address, size] = InCore(editor.value);
        const rewritten = core._SetLineInText(address, size, line, ...values);
        core._free(address);
        if (rewritten === 0) {
            debuggerNote.textContent = `Линия ${line} не прочитана из текста: сначала исправьте текст до неё.`;
            return;
        }
        debuggerNote.textContent = '';
        editor.value = core.UTF8ToString(rewritten);
        Keep(keptText, editor.value);
        DrawSoon();
    }
    boxes.forEach((box) => box.addEventListener('input', () => ChangeLine(box)));

    document.getElementById('show-line').addEventListener('click', () => {
        selectedShown = true;
        DrawSoon();
    });

    // Redrawn at most once a frame, however fast the student types.
    let pending = false;
    function DrawSoon() {
        if (pending)
            return;
        pending = true;
        requestAnimationFrame(() => {
            pending = false;
            Draw();
        });
    }

    // Whatever is typed is kept in the browser at once, for a reload, a
    // closed tab or a crash; the view too.
    const keptText = 'wireframe-lab.text';
    const keptView = 'wireframe-lab.view';
    const storageNote = document.getElementById('storage-note');
    function Keep(key, value) {
        try {
            localStorage.setItem(key, value);
            storageNote.hidden = true;
        } catch (error) {
            storageNote.textContent = `Браузер не хранит набранный текст (${error.name}): ` +
                'он пропадёт, когда страница закроется.';
            storageNote.hidden = false;
        }
    }
    try {
        const text = localStorage.getItem(keptText);
        if (text !== null)
            editor.value = text;
        const chosen = localStorage.getItem(keptView);
        if ([...view.options].some((option) => option.value === chosen))
            view.value = chosen;
    } catch (error) {
        // Storage refused (a browser's setting): Keep says so at the first
        // change.
    }

    editor.addEventListener('input', () => Keep(keptText, editor.value));
    view.addEventListener('change', () => Keep(keptView, view.value));
    // A change of the text or the view shows all lines again, and the
    // boxes follow the text.
    editor.addEventListener('input', () => {
        selectedShown = false;
        DrawSoon();
        requestAnimationFrame(RefreshBoxes);
    });
    // Moved to a screen of another resolution, or zoomed.
    window.addEventListener('resize', DrawSoon);
    view.addEventListener('change', () => {
        selectedShown = false;
        DrawSoon();
    });
    // Files, decoded and encoded by the core as the window does: the text
    // is saved in the encoding it was opened in, under the name it had.
    const keptFile = 'wireframe-lab.file';
    let file = { name: 'model.txt', encoding: 0, text: '' };
    try {
        file = { ...file, ...JSON.parse(localStorage.getItem(keptFile) ?? '{}') };
    } catch (error) {
        // Nothing kept, or storage refused: a new file.
    }

    function TextInCore(text) {
        const address = core._malloc(Math.max(2, text.length * 2));
        for (let i = 0; i < text.length; ++i)
            core.HEAPU16[address / 2 + i] = text.charCodeAt(i);
        return address;
    }

    // The text since it was opened or saved; asked before it is replaced.
    function MayReplace() {
        return editor.value === file.text || editor.value === '' ||
            window.confirm('Текст модели не сохранен. Заменить его?');
    }

    // Written back into its file where the browser allows it (FileAccess).
    const access = new FileAccess();

    async function Open(chosen, handle = null) {
        if (!chosen || !statusPart.MayOpen(chosen) || !MayReplace())
            return;
        access.handle = handle;
        const bytes = new Uint8Array(await chosen.arrayBuffer());
        const address = core._malloc(Math.max(1, bytes.length));
        core.HEAPU8.set(bytes, address);
        const loaded = JSON.parse(core.UTF8ToString(core._LoadFileAsJson(address, bytes.length)));
        core._free(address);
        const encodings = ['utf8', 'utf8bom', 'windows1251', 'utf16le', 'utf16be'];
        file = { name: chosen.name, encoding: Math.max(0, encodings.indexOf(loaded.encoding)), text: loaded.text };
        statusPart.Opened(bytes, loaded.text);
        editor.value = loaded.text;
        Keep(keptText, editor.value);
        Keep(keptFile, JSON.stringify(file));
        editor.dispatchEvent(new Event('input'));
        // Where the reader stumbled, selected as the window selects it.
        editor.focus();
        if (loaded.problem)
            editor.setSelectionRange(loaded.problem.start, loaded.problem.start + loaded.problem.length);
        else
            editor.setSelectionRange(0, 0);
    }

    // A text put into the editor as a file of that name and text, its
    // first line in the debugger.
    function Replace(name, text) {
        file = { name, encoding: 0, text };
        access.handle = null;
        statusPart.CheckAtOnce();
        editor.value = text;
        lineNumber.value = '0';
        Keep(keptText, editor.value);
        Keep(keptFile, JSON.stringify(file));
        editor.dispatchEvent(new Event('input'));
    }

    // "Новый": an empty model; "Demo": the window's demonstration model.
    document.getElementById('new').addEventListener('click', () => {
        if (MayReplace())
            Replace('noname.txt', '');
    });
    document.getElementById('demo').addEventListener('click', () => {
        if (MayReplace())
            Replace('demo1.txt', core.UTF8ToString(core._DemonstrationText()));
    });

    async function Save() {
        const text = editor.value;
        const address = TextInCore(text);
        const at = core._EncodeText(address, text.length, file.encoding);
        const bytes = core.HEAPU8.slice(at, at + core._EncodedSize());
        file = { ...file, encoding: core._EncodedEncoding(), text };
        core._free(address);
        Keep(keptFile, JSON.stringify(file));
        const refused = await access.Save(bytes, file.name);
        if (refused)
            status.textContent = `Не удалось записать файл ${file.name} на место (${refused.name}): ` +
                'он сохранен загрузкой.';
    }

    const openFile = document.getElementById('open-file');
    document.getElementById('open').addEventListener('click', async () => {
        if (!FileAccess.InPlace) {
            openFile.click();
            return;
        }
        try {
            const chosen = await FileAccess.Choose();
            if (chosen)
                await Open(chosen.file, chosen.handle);
        } catch (error) {
            status.textContent = `Не удалось открыть файл (${error.name}): ${error.message}`;
        }
    });
    openFile.addEventListener('change', () => {
        Open(openFile.files[0]);
        openFile.value = '';
    });
    document.getElementById('save').addEventListener('click', Save);
    // A file dropped anywhere on the page.
    document.addEventListener('dragover', (event) => event.preventDefault());
    document.addEventListener('drop', (event) => {
        event.preventDefault();
        Open(event.dataTransfer.files[0]);
    });

    // The page's other parts, each in a script of its own that sets itself
    // up from what it shares with this one.
    const lab = { core, editor, view, canvas, status, InCore, TextInCore, DrawSoon, SelectedLine, Keep, MayReplace,
        Replace, ShowPicture, SelectedShown: () => selectedShown, FileName: () => file.name,
        FileEncoding: () => file.encoding };
    const statusPart = SetUpStatus(lab);
    SetUpPictureFiles(lab);
    SetUpSpaceDialog(lab);

    // The first picture, drawn from now on as the student types.
    const { origin } = Draw();
    canvas.removeAttribute('aria-busy');
    RefreshBoxes();
    // A screen narrower than the picture shows the part round the origin
    // (which lays the page out at once).
    const frame = canvas.parentElement;
    frame.scrollLeft = Math.max(0, origin[0] - frame.clientWidth / 2);
})();
