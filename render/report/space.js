// SPDX-FileCopyrightText: wireframe-lab developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A click on a student's small picture (or Enter on it) shows that model in
// space, in the dialog, with the page's viewer over the program's core
// (StartCore, CreateSpaceViewer), without a selected line: the report has
// no line debugger. The core starts at the first click, once
// for the whole report. A click with a modifier key opens the picture, as
// a link does.
(function () {
  var dialog = document.getElementById('space-viewer');
  var table = document.getElementById('files');
  if (!dialog || !table) return;
  var title = document.getElementById('space-viewer-title');
  var starting = null;
  function viewer() {
    if (!starting)
      starting = StartCore().then(function (core) {
        return CreateSpaceViewer(core, dialog.querySelector('.space-view'));
      });
    return starting;
  }
  table.addEventListener('click', function (event) {
    var link = event.target.closest ? event.target.closest('a.thumb[data-model]') : null;
    if (!link || event.button !== 0 || event.ctrlKey || event.metaKey || event.shiftKey || event.altKey) return;
    event.preventDefault();
    viewer().then(function (shown) {
      title.textContent = link.getAttribute('data-title');
      if (!dialog.open) dialog.showModal();
      shown.Show(link.getAttribute('data-model'));
      shown.Focus();
    }, function () {
      // No WebAssembly in this browser: the picture instead.
      location.href = link.href;
    });
  });
  // Back to the row it was opened from.
  var opener = null;
  table.addEventListener('focusin', function (event) {
    if (event.target.matches && event.target.matches('a.thumb')) opener = event.target;
  });
  dialog.addEventListener('close', function () {
    if (opener) opener.focus();
  });
})();
