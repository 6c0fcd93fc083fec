// The practice game: the screens of the naval-adventure game that the
// assistant's chores work on, read from the scene files (scenes.list names
// them; main.scene explains their lines) and drawn the way the game draws
// them: labels are 1-bit masks in the game's 12-px Song face made by the
// assistant (labels.list), tinted to the scene's colour without blending;
// pictures are the stored pictures with their key colour clear. Clicks and
// keys move the screens on by the files' rules, and everything received is
// recorded in window.practiceLog.
(() => {
  const canvas = document.getElementById('screen');
  const g = canvas.getContext('2d');
  g.imageSmoothingEnabled = false;
  const log = window.practiceLog = [];
  const screens = {};
  const counters = {};
  const masks = {};     // label text -> mask image
  const pictures = {};  // picture name -> image
  const tinted = {};    // "text|r,g,b" -> canvas
  const boxes = {};     // text box -> its text
  let focus = '';       // the text box typed into, or ''
  let replace = false;  // its text is selected, so the next character replaces it
  let shown = 'main';
  let ready = false;

  const text = url => fetch(url).then(r => r.ok ? r.text() : Promise.reject(new Error(url + ': ' + r.status)));
  const image = src => new Promise(resolve => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => resolve(null);
    img.src = src;
  });
  const numbers = (s, n) => {
    const v = (s || '').split(',').map(Number);
    return v.length === n && v.every(Number.isInteger) ? v : null;
  };
  const screenOf = name => screens[name] || (screens[name] = {over: '', items: [], click: {}, double: {}, key: {}});

  // One scene file into `screens` and `counters`; a line it cannot read is
  // logged and skipped.
  function readScenes(file, source) {
    let screen = null;
    source.split('\n').forEach((raw, i) => {
      const words = raw.replace(/#.*/, '').trim().split(/\s+/).filter(w => w);
      if (!words.length) return;
      const keys = {};
      for (const w of words.slice(1)) {
        const eq = w.indexOf('=');
        if (eq > 0) keys[w.slice(0, eq)] = w.slice(eq + 1);
      }
      const bad = why => log.push('scene ' + file + ' line ' + (i + 1) + ': ' + why);
      const kind = words[0];
      if (kind === 'counter') {
        counters[words[1]] = Number(words[2]);
      } else if (kind === 'screen') {
        screen = screenOf(words[1]);
        if (keys.over) screen.over = keys.over;
        if (words.slice(2).includes('through')) screen.through = true;
      } else if (kind === 'fill' || kind === 'label' || kind === 'picture' || kind === 'box') {
        if (!screen) return bad('an item before any screen');
        // A text box is drawn as a fill and takes the typed characters once clicked.
        const item = kind === 'box' ? {kind: 'fill', box: true, text: words[1]} : {kind, text: kind === 'fill' ? '' : words[1]};
        if (item.box && (!item.text || item.text.includes('='))) return bad('no text or name');
        item.name = keys.name || item.text;
        const at = numbers(keys.at, 2);
        if (!at) return bad('at=X,Y');
        [item.x, item.y] = at;
        if (item.kind !== 'picture') {
          item.rgb = numbers(keys.colour, 3);
          if (!item.rgb) return bad('colour=R,G,B');
        }
        if (item.kind === 'fill') {
          const size = numbers(keys.size, 2);
          if (!size) return bad('size=W,H');
          [item.w, item.h] = size;
        }
        if (keys.if) {
          const m = /^(.+?)(<=|>=|==|!=|<|>)(-?\d+)$/.exec(keys.if);
          if (!m) return bad('if=COUNTER<N');
          item.when = {counter: m[1], op: m[2], value: Number(m[3])};
        }
        screen.items.push(item);
      } else if (kind === 'on') {
        if (!screen || !['click', 'double', 'key'].includes(words[1]) || words.length < 3) return bad('on click|double|key NAME');
        const action = {go: '', add: [], set: [], read: []};
        for (const w of words.slice(3)) {
          const [k, v = ''] = w.split('=');
          const [counter, n] = v.split(':');
          if (k === 'go') action.go = v;
          else if (k === 'add') action.add.push([counter, n === undefined ? 1 : Number(n)]);
          else if (k === 'set') action.set.push([counter, n === undefined ? 0 : Number(n)]);
          else if (k === 'read' && n !== undefined) action.read.push([counter, n]);
        }
        screen[words[1]][words[2]] = action;
      } else {
        bad('unknown line');
      }
    });
  }

  function holds(c) {
    const v = counters[c.counter] || 0;
    return {'<': v < c.value, '<=': v <= c.value, '>': v > c.value, '>=': v >= c.value,
            '==': v === c.value, '!=': v !== c.value}[c.op];
  }
  function visible() {
    const chain = [];
    for (let s = shown; s && chain.length < 8; s = (screens[s] || {}).over) chain.unshift(s);
    return chain.flatMap(s => (screens[s] ? screens[s].items : []).filter(i => !i.when || holds(i.when)));
  }
  // A label's mask in the scene's colour: every ink pixel exactly that colour.
  function label(item) {
    const key = item.text + '|' + item.rgb.join(',');
    if (tinted[key]) return tinted[key];
    const mask = masks[item.text];
    if (!mask) return null;
    const c = document.createElement('canvas');
    c.width = mask.naturalWidth;
    c.height = mask.naturalHeight;
    const cg = c.getContext('2d');
    cg.drawImage(mask, 0, 0);
    cg.globalCompositeOperation = 'source-in';
    cg.fillStyle = 'rgb(' + item.rgb.join(',') + ')';
    cg.fillRect(0, 0, c.width, c.height);
    return (tinted[key] = c);
  }
  function box(item) {
    if (item.kind === 'fill') return {x: item.x, y: item.y, w: item.w, h: item.h};
    const img = item.kind === 'label' ? masks[item.text] : pictures[item.text];
    return {x: item.x, y: item.y, w: img ? img.naturalWidth : 0, h: img ? img.naturalHeight : 0};
  }

  function draw() {
    g.fillStyle = '#000';
    g.fillRect(0, 0, canvas.width, canvas.height);
    if (!ready) return;
    for (const item of visible()) {
      if (item.kind === 'fill') {
        g.fillStyle = 'rgb(' + item.rgb.join(',') + ')';
        g.fillRect(item.x, item.y, item.w, item.h);
      } else {
        const img = item.kind === 'label' ? label(item) : pictures[item.text];
        if (img) g.drawImage(img, item.x, item.y);
      }
    }
  }

  function run(action) {
    for (const [c, n] of action.set) counters[c] = n;
    for (const [c, n] of action.add) counters[c] = (counters[c] || 0) + n;
    for (const [c, b] of action.read) counters[c] = parseInt(boxes[b] || '', 10) || 0;
    if (action.go) shown = action.go;
  }
  // The topmost visible named item of the shown screen under the point
  // (3 pixels of slack), its rule run; recorded by its name or "nothing".
  function click(p, kind) {
    let target = 'nothing';
    let hit = null;
    // A screen marked `through` passes a click that hits none of its items
    // on to the screen beneath it.
    for (let screen = screens[shown], depth = 0; screen && target === 'nothing' && depth < 8; depth++) {
      for (const item of [...screen.items].reverse()) {
        if (!item.name || (item.when && !holds(item.when))) continue;
        const b = box(item);
        if (p.x < b.x - 3 || p.x >= b.x + b.w + 3 || p.y < b.y - 3 || p.y >= b.y + b.h + 3) continue;
        target = item.name;
        hit = item;
        if (screen[kind][item.name]) run(screen[kind][item.name]);
        break;
      }
      screen = screen.through ? screens[screen.over] : null;
    }
    // A click on a text box gives it the focus with its whole text selected;
    // a click anywhere else takes the focus away.
    focus = hit && hit.box ? hit.name : '';
    replace = !!focus;
    log.push((kind === 'double' ? 'double ' : 'click ') + p.x + ',' + p.y + ' ' + target);
    draw();
  }
  function at(e) {
    const r = canvas.getBoundingClientRect();
    return {x: Math.round(e.clientX - r.left), y: Math.round(e.clientY - r.top)};
  }
  canvas.addEventListener('mousedown', e => click(at(e), 'click'));
  canvas.addEventListener('dblclick', e => click(at(e), 'double'));
  document.addEventListener('keydown', e => {
    const key = e.key === ' ' ? 'Space' : e.key;
    log.push('key ' + key);
    if (focus && key.length === 1) {
      boxes[focus] = (replace ? '' : boxes[focus] || '') + key;
      replace = false;
    }
    const screen = screens[shown];
    if (screen && screen.key[key]) run(screen.key[key]);
    draw();
  });
  window.practiceState = () => JSON.stringify({screen: shown, ready, counters, boxes, log});

  (async () => {
    const files = (await text('scenes.list')).split('\n').map(s => s.trim()).filter(s => s);
    for (const file of files) readScenes(file, await text(file));
    for (const line of (await text('labels.list')).split('\n')) {
      const [file, label] = line.split('\t');
      if (file && label) masks[label] = await image(file);
    }
    const names = new Set(Object.values(screens).flatMap(s => s.items).filter(i => i.kind === 'picture').map(i => i.text));
    for (const name of names) pictures[name] = await image(name + '.png');
    ready = true;
    draw();
  })().catch(err => log.push('error ' + err.message));
  draw();
})();
