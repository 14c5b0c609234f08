// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The core's WebAssembly module is inlined in the page as base64 text. It is
// decoded and compiled at once, while the browser reads the rest of the
// page, and handed to the core's loader: left to itself the loader would
// fetch it from a data: address, which takes longer.
'use strict';

const coreModule = (() => {
    const text = atob(document.getElementById('core-module').textContent.trim());
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i);
    return WebAssembly.compile(bytes);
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
