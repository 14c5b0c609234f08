// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The status strip under the picture and "Замечания" under it: what the core
// says of the editor's text, as the window says it, and the text each
// message is about selected when the student asks (a click, Enter or Space),
// never while they type. As in the window, the text is checked after a pause
// in typing (the status is busy till then), and at once when a file or
// "Новый" or "Demo" put it there.
'use strict';

function SetUpStatus(lab) {
    const { core, editor, status } = lab;
    const remarksPart = document.getElementById('remarks-part');
    const remarks = document.getElementById('remarks');
    const encoder = new TextEncoder();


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
    let problem = null;
    // The text last checked, and the check to come.
    let checked = null;
    let pending = 0;
    let atOnce = true;

    // The text given in the core's memory as UTF-16 units.
    function ShowStatus(text, address) {
        if (refused !== null && refused === text)
            return;
        refused = null;
        if (opened !== null && opened.text !== text)
            opened = null;
        const json = opened?.json ??
            core.UTF8ToString(core._TextStatusAsJson(address, text.length, lab.FileEncoding()));
        if (json === shownStatus)
            return;
        shownStatus = json;
        lastTold = JSON.parse(json);
        Render();
    }

    // What the core told, and below it the note of another part of the
    // page (such as the comparison's counts).
    let lastTold = null;
    let note = '';
    function Render() {
        problem = lastTold?.problem ?? null;
        const told = lastTold?.text ?? '';
        const below = note && told ? '\n' + note : note;
        if (!problem) {
            status.textContent = told + below;
            return;
        }
        // A control while there is text to select, named by what it says.
        const message = document.createElement('button');
        message.type = 'button';
        message.id = 'status-message';
        message.textContent = told;
        message.addEventListener('click', () => {
            // Of the text as it is now.
            Check();
            if (problem)
                Select(problem);
        });
        status.replaceChildren(message, below);
    }

    function ShowRemarks(text, address) {
        const json = core.UTF8ToString(core._RemarkListAsJson(address, text.length));
        if (json === shownRemarks)
            return;
        shownRemarks = json;
        const list = JSON.parse(json);
        rows = list.remarks;
        // Rows changed in place: a keystroke mostly moves the places of the
        // remarks after it, not their words.
        const wanted = rows.map((row) => [row.text, false]);
        if (list.lastRow)
            wanted.push([list.lastRow, true]);
        const options = remarks.options;
        wanted.forEach(([words, last], k) => {
            if (k === options.length)
                remarks.add(new Option());
            if (options[k].text !== words)
                options[k].text = words;
            if (options[k].disabled !== last)
                options[k].disabled = last;
        });
        while (options.length > wanted.length)
            options[wanted.length].remove();
        if (remarksPart.hidden !== (rows.length === 0))
            remarksPart.hidden = rows.length === 0;
    }

    const delay = core._CheckDelay();
    function Check() {
        clearTimeout(pending);
        atOnce = false;
        const text = editor.value;
        if (text !== checked) {
            const address = lab.TextInCore(text);
            ShowStatus(text, address);
            ShowRemarks(text, address);
            core._free(address);
            checked = text;
        }
        status.removeAttribute('aria-busy');
    }

    function Choose() {
        // Of the text as it is now.
        Check();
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
        // A note under what the core tells, till another replaces it ('' for none).
        SetNote(text) {
            note = text;
            Render();
        },
        // With every picture.
        Refresh() {
            if (editor.value === checked)
                return;
            clearTimeout(pending);
            // The first text is told of right after its picture: the page
            // shows the picture first.
            if (checked === null) {
                status.setAttribute('aria-busy', 'true');
                pending = setTimeout(Check, 0);
                return;
            }
            if (atOnce) {
                Check();
                return;
            }
            status.setAttribute('aria-busy', 'true');
            pending = setTimeout(Check, delay);
        },
        // The text the page puts into the editor next is checked at once.
        CheckAtOnce() {
            atOnce = true;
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
            atOnce = true;
        },
    };
}
