// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's "Модель в пространстве": the viewer (SpaceViewer.js) in a
// dialog beside the page, as the window's is a window beside the main one:
// the student still types, and the viewer follows the editor's text and the
// debugger's line while it is open. Escape closes it.
'use strict';

function SetUpSpaceDialog(lab) {
    const dialog = document.getElementById('space-dialog');
    const viewer = CreateSpaceViewer(lab.core, document.getElementById('space-viewer'));
    const Follow = () => {
        if (dialog.open)
            viewer.Show(lab.editor.value, lab.SelectedLine());
    };
    const opener = document.getElementById('space');
    opener.addEventListener('click', () => {
        dialog.show();
        Follow();
        viewer.Focus();
    });
    // The keyboard back where the student opened it.
    const Close = () => {
        dialog.close();
        opener.focus();
    };
    document.getElementById('space-close').addEventListener('click', Close);
    dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Escape' && !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
            event.preventDefault();
            Close();
        }
    });
    // After the page's own handlers: the text as they left it, whichever
    // control changed it (the editor, the debugger's boxes, a file opened).
    document.addEventListener('input', Follow);
}
