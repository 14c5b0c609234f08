(function () {
  var table = document.getElementById('files');
  var body = table.tBodies[0];
  var heads = table.tHead.rows[0].cells;
  var box = document.getElementById('only-problems');
  var shown = document.getElementById('shown');
  var sorted = { key: '', descending: false };
  // One collator for all comparisons: localeCompare makes one per call.
  var collator = new Intl.Collator(document.documentElement.lang, { numeric: true });
  // The small pictures, put in when their row comes near the window (the
  // browser says so for a row it lays out), all at once for a small class
  // and before printing.
  function picture(link) {
    if (link.firstChild) return;
    var image = document.createElement('img');
    image.setAttribute('src', link.getAttribute('data-src'));
    image.setAttribute('alt', link.getAttribute('data-alt'));
    image.setAttribute('title', link.getAttribute('data-alt'));
    link.appendChild(image);
  }
  function allPictures() {
    Array.prototype.forEach.call(body.querySelectorAll('a.thumb'), picture);
  }
  var eager = body.rows.length <= 300 || !('oncontentvisibilityautostatechange' in body);
  if (eager) {
    allPictures();
  } else {
    body.addEventListener('contentvisibilityautostatechange', function (event) {
      if (event.skipped) return;
      var link = event.target.querySelector('a.thumb');
      if (link) picture(link);
    });
  }
  window.addEventListener('beforeprint', allPictures);
  function count() {
    var rows = body.rows.length;
    var visible = box.checked ? body.querySelectorAll('tr.problem').length : rows;
    shown.textContent = shown.getAttribute('data-text').replace('%1', visible).replace('%2', rows);
    document.documentElement.setAttribute('data-rows', String(rows));
    document.documentElement.setAttribute('data-shown', String(visible));
  }
  function remember() {
    var state = [];
    if (sorted.key) state.push('sort=' + sorted.key + (sorted.descending ? '-desc' : ''));
    if (box.checked) state.push('problems');
    try { history.replaceState(null, '', state.length ? '#' + state.join(';') : location.pathname); } catch (e) {}
  }
  function value(row, index, numeric) {
    var text = row.cells[index].getAttribute('data-sort');
    return numeric ? Number(text) : text;
  }
  function sortBy(head) {
    var index = head.cellIndex;
    var numeric = head.getAttribute('data-type') === 'number';
    var key = head.getAttribute('data-key');
    sorted.descending = sorted.key === key ? !sorted.descending : false;
    sorted.key = key;
    // The keys read once per row, not once per comparison, and the rows put
    // back in one step, so that the page is laid out once.
    var keyed = Array.prototype.map.call(body.rows, function (row) {
      return { row: row, key: value(row, index, numeric), order: Number(row.getAttribute('data-order')) };
    });
    keyed.sort(function (a, b) {
      var order = numeric ? a.key - b.key : collator.compare(a.key, b.key);
      if (sorted.descending) order = -order;
      return order || a.order - b.order;
    });
    var rows = document.createDocumentFragment();
    keyed.forEach(function (item) { rows.appendChild(item.row); });
    body.appendChild(rows);
    Array.prototype.forEach.call(heads, function (other) {
      if (other.hasAttribute('data-key')) other.setAttribute('aria-sort', other === head ? (sorted.descending ? 'descending' : 'ascending') : 'none');
    });
    remember();
  }
  Array.prototype.forEach.call(heads, function (head) {
    var button = head.querySelector('button');
    if (button) button.addEventListener('click', function () { sortBy(head); });
  });
  box.addEventListener('change', function () {
    document.body.classList.toggle('only-problems', box.checked);
    count();
    remember();
  });
  location.hash.replace(/^#/, '').split(';').forEach(function (part) {
    var sort = /^sort=([a-z]+)(-desc)?$/.exec(part);
    if (part === 'problems') {
      if (!box.checked) box.click();
      return;
    }
    if (!sort) return;
    var head = table.tHead.querySelector('th[data-key="' + sort[1] + '"] button');
    if (!head) return;
    head.click();
    if (sort[2]) head.click();
  });
  count();
  document.documentElement.classList.add('ready');
})();
