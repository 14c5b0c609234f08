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
    document.getElementById('space').addEventListener('click', () => {
        dialog.show();
        Follow();
        viewer.Focus();
    });
    document.getElementById('space-close').addEventListener('click', () => dialog.close());
    dialog.addEventListener('keydown', (event) => {
        if (event.key === 'Escape' && !event.ctrlKey && !event.altKey && !event.shiftKey && !event.metaKey) {
            event.preventDefault();
            dialog.close();
        }
    });
    dialog.addEventListener('close', () => document.getElementById('space').focus());
    // After the page's own handlers: the text as they left it, whichever
    // control changed it (the editor, the debugger's boxes, a file opened).
    document.addEventListener('input', Follow);
}
