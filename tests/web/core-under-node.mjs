// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's WebAssembly core against what the native build gave
// (web-core-expected):
//   node --no-experimental-fetch core-under-node.mjs CORE.js reader EXPECTED.json
//   node --no-experimental-fetch core-under-node.mjs CORE.js pictures FOLDER MODEL...
// Prints each difference and exits with 1 when there is any.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { basename, extname, join, resolve } from 'node:path';
import { isDeepStrictEqual } from 'node:util';

const [corePath, mode, ...rest] = process.argv.slice(2);
const core = await createRequire(import.meta.url)(resolve(corePath))();

// The bytes in the module's memory for one call; freed by the caller.
function InModule(bytes) {
    const address = core._malloc(Math.max(1, bytes.length));
    core.HEAPU8.set(bytes, address);
    return address;
}

// The text's UTF-16 units in the module's memory; freed by the caller.
function TextInModule(text) {
    const address = core._malloc(Math.max(2, text.length * 2));
    for (let i = 0; i < text.length; ++i)
        core.HEAPU16[address / 2 + i] = text.charCodeAt(i);
    return address;
}

const encodings = ['utf8', 'utf8bom', 'windows1251', 'utf16le', 'utf16be'];

// What the page does with a file: decode it with its problem placed, the
// remarks on its text, the text encoded back in each encoding, the status
// strip on the file and on its text saved in each encoding.
function TextResults(bytes) {
    const address = InModule(bytes);
    const loaded = JSON.parse(core.UTF8ToString(core._LoadFileAsJson(address, bytes.length)));
    core._free(address);
    const text = TextInModule(loaded.text);
    const remarks = JSON.parse(core.UTF8ToString(core._RemarksAsJson(text, loaded.text.length)));
    const encoded = encodings.map((_, index) => {
        const at = core._EncodeText(text, loaded.text.length, index);
        return [Buffer.from(core.HEAPU8.subarray(at, at + core._EncodedSize())).toString('hex'),
            encodings[core._EncodedEncoding()]];
    });
    const saved = encodings.map((_, index) =>
        JSON.parse(core.UTF8ToString(core._TextStatusAsJson(text, loaded.text.length, index))));
    core._free(text);
    const at = InModule(bytes);
    const status = JSON.parse(core.UTF8ToString(core._FileStatusAsJson(at, bytes.length)));
    core._free(at);
    return { loaded, remarks, encoded, status, saved };
}

const failures = [];

if (mode === 'reader') {
    const cases = JSON.parse(readFileSync(rest[0], 'utf8'));
    for (const c of cases) {
        const bytes = Buffer.from(c.bytes, 'hex');
        const address = InModule(bytes);
        const reading = JSON.parse(core.UTF8ToString(core._ReadModelAsJson(address, bytes.length)));
        core._free(address);
        if (!isDeepStrictEqual(reading, c.reading)) {
            const fields = Object.keys(c.reading).filter((key) => !isDeepStrictEqual(reading[key], c.reading[key]));
            const Difference = (key) => key !== 'lines' ?
                `${key} ${JSON.stringify(reading[key])} instead of ${JSON.stringify(c.reading[key])}` :
                c.reading.lines.map((line, i) => isDeepStrictEqual(reading.lines?.[i], line) ? '' :
                    `line ${i} ${JSON.stringify(reading.lines?.[i])} instead of ${JSON.stringify(line)}`)
                    .filter((text) => text).join(', ');
            failures.push(`${c.name}: ${fields.map(Difference).join('; ')}`);
        }
        const text = TextResults(bytes);
        for (const key of ['loaded', 'remarks', 'encoded', 'status', 'saved'])
            if (key in c && !isDeepStrictEqual(text[key], c[key]))
                failures.push(`${c.name}: ${key} ${JSON.stringify(text[key])} instead of ${JSON.stringify(c[key])}`);
    }
    console.log(`${cases.length} files read, decoded and encoded`);
} else if (mode === 'pictures') {
    const [folder, ...models] = rest;
    for (const model of models) {
        const bytes = readFileSync(model);
        // On an ordinary screen and on one of twice its resolution.
        // With line 1 selected too.
        for (const [scale, selected, suffix] of [[1, -1, ''], [2, -1, 'x2'], [1, 1, '-line'], [2, 1, '-linex2']])
            for (const view of [0, 1, 2]) {
                const [width, height] = [632 * scale, 416 * scale];
                const name = `${basename(model, extname(model))}-${view}${suffix}`;
                const expected = readFileSync(join(folder, `${name}.rgba`));
                const address = InModule(bytes);
                const pixels = core._DrawModelPicture(address, bytes.length, view, width, height, scale, selected);
                core._free(address);
                const drawn = core.HEAPU8.subarray(pixels, pixels + width * height * 4);
                const wrong = [];
                for (let i = 0; i < expected.length; i += 4)
                    if (drawn[i] !== expected[i] || drawn[i + 1] !== expected[i + 1] ||
                        drawn[i + 2] !== expected[i + 2] || drawn[i + 3] !== expected[i + 3])
                        wrong.push(i / 4);
                if (expected.length !== width * height * 4 || wrong.length > 0)
                    failures.push(`${name}: ${wrong.length} pixels differ, first at ` + wrong.slice(0, 5).map((p) => {
                        const i = p * 4;
                        return `(${p % width}, ${Math.floor(p / width)}) rgba ${[...drawn.subarray(i, i + 4)]} ` +
                            `instead of ${[...expected.subarray(i, i + 4)]}`;
                    }).join(', '));
            }
    }
    console.log(`${models.length * 12} pictures drawn`);
} else {
    console.error('usage: core-under-node.mjs CORE.js reader EXPECTED.json | pictures FOLDER MODEL...');
    process.exit(2);
}

for (const failure of failures.slice(0, 20))
    console.error(failure);
if (failures.length > 0) {
    console.error(`${failures.length} differences`);
    process.exit(1);
}
