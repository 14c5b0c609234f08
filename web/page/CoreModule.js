// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's WebAssembly module and the picture's font are inlined in the
// page as base64 text. Both are decoded at once, while the browser reads the
// rest of the page: the module is compiled and handed to the core's loader,
// the font added to the page's fonts from its bytes. Left to themselves the
// loader and the style would fetch them from data: addresses, which takes
// longer.
'use strict';

// The browser's own decoder where it has one: a loop over the characters
// takes several milliseconds for the module.
function InlinedBytes(id) {
    const base64 = document.getElementById(id).textContent.trim();
    if (Uint8Array.fromBase64)
        return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i);
    return bytes;
}

const coreModule = WebAssembly.compile(InlinedBytes('core-module'));

// The window's font for the picture's texts, on Debian Liberation Sans, of
// which the page holds the glyphs the picture draws (where it holds them).
const pictureFont = (() => {
    if (!document.getElementById('picture-font'))
        return Promise.resolve(null);
    const face = new FontFace('Picture Sans', InlinedBytes('picture-font'));
    document.fonts.add(face);
    return face.load();
})();

// The core (the program's C++, WireframeCore's module), ready to be called.
function StartCore() {
    return new Promise((resolve, reject) => {
        WireframeCore({
            instantiateWasm(imports, receive) {
                coreModule.then((module) => WebAssembly.instantiate(module, imports)).then(receive, reject);
                return {};
            },
        }).then(resolve, reject);
    });
}
