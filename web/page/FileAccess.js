// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the page's files go: a download, or back into the model file it was
// opened from where the browser lets a page write a file the student chose
// (window.showOpenFilePicker, the File System Access API; Chromium's
// browsers have it, Firefox and Safari not).
'use strict';

class FileAccess {
    // The bytes as a download under the name: "Сохранить" and "Сохранить
    // рисунок..." alike.
    // The browser fetches the bytes some time after the click, and tells no
    // page when: each download's address stays until the next one's.
    static Download(bytes, name, type = 'application/octet-stream') {
        if (FileAccess.lastDownload)
            URL.revokeObjectURL(FileAccess.lastDownload);
        const link = document.createElement('a');
        link.href = FileAccess.lastDownload = URL.createObjectURL(new Blob([bytes], { type }));
        link.download = name;
        link.click();
    }
    static lastDownload = null;

    // The model file opened through the browser's file access; null for
    // one from the file input, a drop, or none.
    handle = null;

    static get InPlace() {
        return typeof window.showOpenFilePicker === 'function';
    }

    // A model file chosen in the browser's own dialog, as {file, handle};
    // null when the student gives up.
    static async Choose() {
        try {
            const [handle] = await window.showOpenFilePicker({
                types: [{ description: 'Файл модели', accept: { 'text/plain': ['.txt'] } }],
            });
            return { file: await handle.getFile(), handle };
        } catch (error) {
            if (error.name === 'AbortError')
                return null;
            throw error;
        }
    }

    // The bytes written back into the file opened, or downloaded under the
    // name when there is none or the browser refuses; the refusal is what
    // it gives back (null when written or downloaded as asked).
    async Save(bytes, name) {
        if (this.handle) {
            try {
                // Asked again where the permission lapsed; the old bytes
                // stay until close() puts the new ones in their place.
                if ((await this.handle.requestPermission?.({ mode: 'readwrite' })) === 'denied')
                    throw new DOMException('Запись в файл запрещена', 'NotAllowedError');
                const writable = await this.handle.createWritable();
                await writable.write(bytes);
                await writable.close();
                return null;
            } catch (error) {
                FileAccess.Download(bytes, name);
                return error;
            }
        }
        FileAccess.Download(bytes, name);
        return null;
    }
}
