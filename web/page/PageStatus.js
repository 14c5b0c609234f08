// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status strip under the picture and "Замечания" under it: what the core
// says of the editor's text, as the window says it, and the text each
// message is about selected when the student asks (a click, Enter or Space),
// never while they type.
'use strict';

function SetUpStatus(lab) {
    const { core, editor, status } = lab;
    const remarksPart = document.getElementById('remarks-part');
    const remarks = document.getElementById('remarks');
    const encoder = new TextEncoder();

    // The core's answer on the editor's text, given as UTF-16 units.
    function OnText(call, ...more) {
        const text = editor.value;
        const address = lab.TextInCore(text);
        const json = core.UTF8ToString(call(address, text.length, ...more));
        core._free(address);
        return json;
    }

    function Select(place) {
        editor.focus();
        editor.setSelectionRange(place.start, place.start + place.length);
    }

    // A file just opened is told of as its own bytes read, until its text
    // changes; then as the file "Сохранить" would write.
    let opened = null;
    // A refusal to open a file stays until the text changes.
    let refused = null;
    let shownStatus = '';
    let shownRemarks = '';
    let rows = [];

    function ShowStatus() {
        if (refused !== null && refused === editor.value)
            return;
        refused = null;
        if (opened !== null && opened.text !== editor.value)
            opened = null;
        const json = opened?.json ?? OnText(core._TextStatusAsJson, lab.FileEncoding());
        if (json === shownStatus)
            return;
        shownStatus = json;
        const { text, problem } = JSON.parse(json);
        if (!problem) {
            status.textContent = text;
            return;
        }
        // A control while there is text to select, named by what it says.
        const message = document.createElement('button');
        message.type = 'button';
        message.id = 'status-message';
        message.textContent = text;
        message.addEventListener('click', () => Select(problem));
        status.replaceChildren(message);
    }

    function ShowRemarks() {
        const json = OnText(core._RemarkListAsJson);
        if (json === shownRemarks)
            return;
        shownRemarks = json;
        const list = JSON.parse(json);
        rows = list.remarks;
        const options = rows.map((row) => new Option(row.text));
        if (list.lastRow) {
            const last = new Option(list.lastRow);
            last.disabled = true;
            options.push(last);
        }
        remarks.replaceChildren(...options);
        remarksPart.hidden = rows.length === 0;
    }

    function Choose() {
        const row = rows[remarks.selectedIndex];
        if (row)
            Select(row);
    }
    remarks.addEventListener('click', Choose);
    remarks.addEventListener('keydown', (event) => {
        if (event.key === 'Enter' || event.key === ' ') {
            event.preventDefault();
            Choose();
        }
    });

    return {
        // With every picture.
        Refresh() {
            ShowStatus();
            ShowRemarks();
        },
        // Whether a chosen file may be read: the editor's capacity is
        // checked on its size, before its bytes are read.
        MayOpen(file) {
            const name = encoder.encode(file.name);
            const address = core._malloc(Math.max(1, name.length));
            core.HEAPU8.set(name, address);
            const refusal = core.UTF8ToString(core._OpenRefusal(address, name.length, file.size));
            core._free(address);
            if (refusal === '')
                return true;
            refused = editor.value;
            shownStatus = '';
            status.textContent = refusal;
            return false;
        },
        // A file's bytes put into the editor as the text.
        Opened(bytes, text) {
            const address = core._malloc(Math.max(1, bytes.length));
            core.HEAPU8.set(bytes, address);
            opened = { text, json: core.UTF8ToString(core._FileStatusAsJson(address, bytes.length)) };
            core._free(address);
            refused = null;
        },
    };
}
