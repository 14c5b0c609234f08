// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Сравнить с эталоном..." and "Сохранить рисунок...": the teacher's file
// read, judged and compared by the core as the window does, its picture and
// counts shown until the text or the view changes; the picture shown saved
// as the canvas's PNG or as the core's SVG of the same lines.
'use strict';

function SetUpPictureFiles(lab) {
    const { core, editor, view, canvas } = lab;
    const encoder = new TextEncoder();

    // Bytes in the core's memory, a NUL after them for a name; freed by the
    // caller.
    function BytesInCore(bytes) {
        const address = core._malloc(bytes.length + 1);
        core.HEAPU8.set(bytes, address);
        core.HEAPU8[address + bytes.length] = 0;
        return address;
    }

    // The reference's bytes while its comparison is shown.
    let reference = null;

    function Compare(name, bytes) {
        const [student, size] = lab.InCore(editor.value);
        const at = BytesInCore(bytes);
        const shownName = BytesInCore(encoder.encode(name));
        const result = JSON.parse(core.UTF8ToString(core._CompareWithReference(student, size, at, bytes.length,
            shownName)));
        core._free(student);
        core._free(at);
        core._free(shownName);
        // What the window's message boxes say, with their details below.
        const note = [...result.messages, ...(result.details ? [result.details] : [])].join('\n');
        if (!result.compared) {
            // The picture stays as it was.
            lab.ShowPicture(null, note);
            return;
        }
        reference = bytes;
        lab.ShowPicture((text, textSize, width, height, scale) => {
            const held = BytesInCore(reference);
            const pixels = core._DrawComparisonPicture(text, textSize, held, reference.length, Number(view.value),
                width, height, scale);
            core._free(held);
            return pixels;
        }, note);
    }

    // As in the window, the next picture of the model ends the comparison:
    // a change of the text or the view, "Показать линию".
    function EndComparison() {
        reference = null;
        lab.ShowPicture(null, '');
    }
    editor.addEventListener('input', EndComparison);
    view.addEventListener('change', EndComparison);
    document.getElementById('show-line').addEventListener('click', EndComparison);

    const referenceFile = document.getElementById('reference-file');
    document.getElementById('compare').addEventListener('click', () => referenceFile.click());
    referenceFile.addEventListener('change', async () => {
        const chosen = referenceFile.files[0];
        referenceFile.value = '';
        if (chosen)
            Compare(chosen.name, new Uint8Array(await chosen.arrayBuffer()));
    });

    // The model file's name with the picture's suffix, as the window offers
    // it beside the model.
    function PictureName(suffix) {
        const name = lab.FileName();
        const dot = name.lastIndexOf('.');
        return `${dot > 0 ? name.slice(0, dot) : name}.${suffix}`;
    }

    function Svg() {
        const [text, size] = lab.InCore(editor.value);
        const held = reference ? BytesInCore(reference) : 0;
        const title = BytesInCore(encoder.encode(lab.FileName()));
        const svg = core.UTF8ToString(core._PictureAsSvg(text, size, Number(view.value),
            lab.SelectedShown() ? lab.SelectedLine() : -1, held, reference ? reference.length : -1, 632, 416, title));
        core._free(text);
        if (held)
            core._free(held);
        core._free(title);
        return svg;
    }

    const format = document.getElementById('picture-format');
    document.getElementById('save-picture').addEventListener('click', () => {
        if (format.value === 'svg') {
            FileAccess.Download(encoder.encode(Svg()), PictureName('svg'), 'image/svg+xml');
            return;
        }
        // The canvas's own pixels, at the screen's resolution as the
        // window's PNG on such a screen.
        canvas.toBlob(async (blob) => {
            FileAccess.Download(new Uint8Array(await blob.arrayBuffer()), PictureName('png'), 'image/png');
        }, 'image/png');
    });
}
