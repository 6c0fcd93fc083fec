// The practice game: the screens of the naval-adventure game that the
// assistant's chores work on, drawn the way the game draws them (labels are
// 1-bit images in the game's 12-px Song face, made by the assistant itself),
// reacting to clicks and keys as the game does, and recording everything it
// receives in window.practiceLog.
(() => {
  const canvas = document.getElementById('screen');
  const g = canvas.getContext('2d');
  g.imageSmoothingEnabled = false;
  const log = window.practiceLog = [];
  const images = {};
  for (const name of ['label-arena-cooldown', 'label-my-rank', 'label-confirm', 'CloseButton']) {
    const img = new Image();
    img.src = name + '.png';
    img.onload = () => draw();
    images[name] = img;
  }

  // Where things are (the arena's opponents lie where the assistant's
  // challenge offsets from "我的排名" aim).
  const cooldown = {x: 430, y: 520};
  const arenaWindow = {x: 120, y: 60, w: 760, h: 470};
  const myRank = {x: 600, y: 430};
  const close = {x: 848, y: 70};
  const confirm = {x: 480, y: 330};
  let screen = 'main';          // main, arena, result
  let entries = 0;
  const cooldownRuns = 3;        // the arena can be entered this many times, then it cools down

  function box(img, at) { return {x: at.x, y: at.y, w: img.naturalWidth, h: img.naturalHeight}; }
  function inside(p, b, slack = 3) {
    return p.x >= b.x - slack && p.x < b.x + b.w + slack && p.y >= b.y - slack && p.y < b.y + b.h + slack;
  }
  function labelCentre(img, at) { return {x: at.x + img.naturalWidth / 2, y: at.y + img.naturalHeight / 2}; }
  function opponents() {
    const c = labelCentre(images['label-my-rank'], myRank);
    return [{name: 'lowest', x: c.x - 272 - 60, y: c.y - 98 - 15, w: 120, h: 30},
            {name: 'highest', x: c.x + 122 - 60, y: c.y - 98 - 15, w: 120, h: 30}];
  }

  function draw() {
    g.fillStyle = '#1b2a3a';
    g.fillRect(0, 0, 1000, 600);
    g.fillStyle = '#243b52';
    for (let i = 0; i < 1000; i += 50) g.fillRect(i, 560, 40, 40);
    if (screen === 'main' && entries < cooldownRuns && images['label-arena-cooldown'].complete)
      g.drawImage(images['label-arena-cooldown'], cooldown.x, cooldown.y);
    if (screen === 'arena' || screen === 'result') {
      g.fillStyle = '#3a2a1c';
      g.fillRect(arenaWindow.x, arenaWindow.y, arenaWindow.w, arenaWindow.h);
      g.strokeStyle = '#a8783c';
      g.strokeRect(arenaWindow.x + 0.5, arenaWindow.y + 0.5, arenaWindow.w - 1, arenaWindow.h - 1);
      g.drawImage(images['label-my-rank'], myRank.x, myRank.y);
      g.drawImage(images['CloseButton'], close.x, close.y);
      for (const o of opponents()) {
        g.fillStyle = o.name === 'lowest' ? '#305878' : '#783030';
        g.fillRect(o.x, o.y, o.w, o.h);
      }
    }
    if (screen === 'result') {
      g.fillStyle = '#202020';
      g.fillRect(380, 250, 240, 130);
      g.drawImage(images['label-confirm'], confirm.x, confirm.y);
    }
  }

  canvas.addEventListener('mousedown', e => {
    const r = canvas.getBoundingClientRect();
    const p = {x: Math.round(e.clientX - r.left), y: Math.round(e.clientY - r.top)};
    let target = 'nothing';
    if (screen === 'main' && entries < cooldownRuns && inside(p, box(images['label-arena-cooldown'], cooldown))) {
      target = '竞技冷却';
      entries += 1;
      screen = 'arena';
    } else if (screen === 'result' && inside(p, box(images['label-confirm'], confirm))) {
      target = '确定';
      screen = 'arena';
    } else if (screen === 'arena' && inside(p, box(images['CloseButton'], close))) {
      target = 'close';
      screen = 'main';
    } else if (screen === 'arena') {
      for (const o of opponents()) {
        if (inside(p, o, 0)) {
          target = 'challenge ' + o.name;
          screen = 'result';
        }
      }
    }
    log.push('click ' + p.x + ',' + p.y + ' ' + target);
    draw();
  });
  document.addEventListener('keydown', e => {
    log.push('key ' + e.key);
    // Escape closes a dialog; the arena window itself closes by its button.
    if (e.key === 'Escape' && screen === 'result') screen = 'arena';
    draw();
  });
  window.practiceState = () => JSON.stringify({screen, entries, log});
  draw();
})();
