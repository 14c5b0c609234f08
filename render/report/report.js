(function () {
  var table = document.getElementById('files');
  var body = table.tBodies[0];
  var heads = table.tHead.rows[0].cells;
  var box = document.getElementById('only-problems');
  var shown = document.getElementById('shown');
  var sorted = { key: '', descending: false };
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
    var rows = Array.prototype.slice.call(body.rows);
    rows.sort(function (a, b) {
      var x = value(a, index, numeric), y = value(b, index, numeric);
      var order = numeric ? x - y : x.localeCompare(y);
      if (sorted.descending) order = -order;
      return order || Number(a.getAttribute('data-order')) - Number(b.getAttribute('data-order'));
    });
    rows.forEach(function (row) { body.appendChild(row); });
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
