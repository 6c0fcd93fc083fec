// The practice game: the screens of the naval-adventure game that the
// assistant's chores work on, played as the game plays them, in a Flash movie.
// It reads the scene files from its own folder at run time (scenes.list names
// them; main.scene explains their lines) and draws them the way the game does:
// labels are device-font text fields in 宋体 at 12 px (labels.list, written by
// the program, gives each label's ink box; a label of another height comes as
// a 1-bit picture of the program's own drawing, tinted here); pictures are the
// stored pictures with their key colour clear. Clicks and keys reach it
// through the player's own input and move the screens on by the files' rules;
// everything received is logged, and the state goes to the page's
// practiceReport(json) after every change.
import flash.display.Bitmap;
import flash.display.BitmapData;
import flash.display.DisplayObject;
import flash.display.Loader;
import flash.display.Shape;
import flash.display.Sprite;
import flash.display.StageAlign;
import flash.display.StageScaleMode;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.KeyboardEvent;
import flash.events.MouseEvent;
import flash.events.SecurityErrorEvent;
import flash.external.ExternalInterface;
import flash.geom.ColorTransform;
import flash.net.URLLoader;
import flash.net.URLRequest;
import flash.text.AntiAliasType;
import flash.text.TextField;
import flash.text.TextFieldAutoSize;
import flash.text.TextFormat;

typedef Condition = {counter:String, op:String, value:Int};

typedef Action = {go:String, add:Array<{counter:String, n:Int}>, set:Array<{counter:String, n:Int}>,
                  read:Array<{counter:String, box:String}>};

typedef Item = {
  kind:String,  // "fill", "label" or "picture"
  text:String,
  name:String,
  box:Bool,
  x:Int, y:Int, w:Int, h:Int,  // w, h of fills only; labels and pictures take theirs when drawn
  rgb:Int,
  when:Condition,
  shown:DisplayObject
};

typedef Screen = {over:String, through:Bool, items:Array<Item>, click:Map<String, Action>,
                  double:Map<String, Action>, key:Map<String, Action>};

// A label's ink box as the program draws it: `x`, `y` the ink's offset into
// the glyph box at height 12, or the picture `file` for another height.
typedef Ink = {x:Int, y:Int, w:Int, h:Int, file:String};

class PracticeGame {
  // A text field's text starts this far in from its top-left corner.
  static inline var kGutter = 2;
  // A click holds an item this many pixels outside it, as the game is forgiving.
  static inline var kSlack = 3;

  static var screens = new Map<String, Screen>();
  static var counters = new Map<String, Int>();
  static var counterOrder:Array<String> = [];
  static var boxes = new Map<String, String>();
  static var inks = new Map<String, Ink>();
  static var inkPictures = new Map<String, BitmapData>();
  static var pictures = new Map<String, BitmapData>();
  static var log:Array<String> = [];
  static var shown = "main";
  static var ready = false;
  static var waiting = "scenes";  // what the game waits for before it is ready, for failure reports
  static var focus = "";     // the text box typed into, or ""
  static var replace = false;  // its text is selected, so the next character replaces it
  static var content:Sprite;

  static function main() {
    var root = flash.Lib.current;
    root.stage.scaleMode = StageScaleMode.NO_SCALE;
    root.stage.align = StageAlign.TOP_LEFT;
    content = new Sprite();
    content.mouseEnabled = false;
    content.mouseChildren = false;
    root.addChild(content);
    // One unseen sprite over the whole stage takes every click, so that double
    // clicks arrive wherever they land; the scene decides what was hit. (A
    // clear fill would still darken the stage a little in Ruffle.)
    var surface = new Sprite();
    surface.alpha = 0;
    surface.graphics.beginFill(0);
    surface.graphics.drawRect(0, 0, root.stage.stageWidth, root.stage.stageHeight);
    surface.graphics.endFill();
    surface.doubleClickEnabled = true;
    root.addChild(surface);
    surface.addEventListener(MouseEvent.MOUSE_DOWN, function(e:MouseEvent) Click(e, "click"));
    surface.addEventListener(MouseEvent.DOUBLE_CLICK, function(e:MouseEvent) Click(e, "double"));
    root.stage.addEventListener(KeyboardEvent.KEY_DOWN, Key);
    if (ExternalInterface.available) ExternalInterface.addCallback("practiceRestart", Restart);
    Report();
    Load();
  }

  // The game as it was when the page opened: the scene files read anew, every
  // counter, box and log line gone, the main screen shown. A page that stays
  // open plays many games without loading the player again.
  static function Restart() {
    ready = false;
    waiting = "scenes";
    screens = new Map<String, Screen>();
    counters = new Map<String, Int>();
    counterOrder = [];
    boxes = new Map<String, String>();
    inks = new Map<String, Ink>();
    log = [];
    shown = "main";
    focus = "";
    replace = false;
    Draw();
    Load();
  }

  // ---- loading ----

  static function Fetch(url:String, done:String->Void) {
    var loader = new URLLoader();
    loader.addEventListener(Event.COMPLETE, function(_) done(Std.string(loader.data)));
    var fail = function(e:Event) {
      log.push("error " + url + ": " + e.type);
      Report();
    };
    loader.addEventListener(IOErrorEvent.IO_ERROR, fail);
    loader.addEventListener(SecurityErrorEvent.SECURITY_ERROR, fail);
    loader.load(new URLRequest(url));
  }

  // An image file as bitmap data; null when it cannot be loaded.
  static function FetchImage(url:String, done:BitmapData->Void) {
    var loader = new Loader();
    loader.contentLoaderInfo.addEventListener(Event.COMPLETE, function(_) {
      var bitmap = Std.downcast(loader.content, Bitmap);
      done(bitmap == null ? null : bitmap.bitmapData);
    });
    loader.contentLoaderInfo.addEventListener(IOErrorEvent.IO_ERROR, function(_) done(null));
    loader.load(new URLRequest(url));
  }

  // Starts every one of `steps` at once (each calls its continuation when
  // done) and runs `last` when all are done: the player hands loads back on
  // its own ticks, which a page in the background gets seldom.
  static function All(steps:Array<(Void->Void)->Void>, last:Void->Void) {
    var left = steps.length;
    if (left == 0) {
      last();
      return;
    }
    for (step in steps)
      step(function() if (--left == 0) last());
  }

  static function Load() {
    Fetch("scenes.list", function(list) {
      var files = Lines(list);
      var sources:Array<String> = [for (_ in files) null];
      var steps:Array<(Void->Void)->Void> = [];
      for (i in 0...files.length)
        steps.push(function(next) Fetch(files[i], function(source) {
          sources[i] = source;
          next();
        }));
      steps.push(function(next) Fetch("labels.list", function(source) {
        ReadInks(source);
        next();
      }));
      // The files in their order, since a later file adds to a screen of an earlier one.
      All(steps, function() {
        for (i in 0...files.length) ReadScenes(files[i], sources[i]);
        LoadPictures();
      });
    });
  }

  static function LoadPictures() {
    waiting = "pictures";
    Report();
    var steps:Array<(Void->Void)->Void> = [];
    var names = new Map<String, Bool>();
    for (screen in screens)
      for (item in screen.items)
        if (item.kind == "picture") names.set(item.text, true);
    for (name in names.keys())
      steps.push(function(next) FetchImage(name + ".png", function(data) {
        if (data != null) pictures.set(name, data); else log.push("error " + name + ".png");
        next();
      }));
    for (text in inks.keys()) {
      var ink = inks.get(text);
      if (ink.file == "") continue;
      steps.push(function(next) FetchImage(ink.file, function(data) {
        if (data != null) inkPictures.set(text, data); else log.push("error " + ink.file);
        next();
      }));
    }
    All(steps, WaitForFont);
  }

  // The player loads the device font beside the movie; until it has, Chinese
  // text measures nothing like 12 px a character. The game is ready once it does.
  static function WaitForFont() {
    waiting = "the device font";
    Report();
    var root = flash.Lib.current;
    var probe:Event->Void = null;
    probe = function(_) {
      if (LabelField("主船", 0).textWidth < 24) return;
      root.removeEventListener(Event.ENTER_FRAME, probe);
      // Every item's text field or bitmap made now, so that the first click
      // on a screen costs no more than the next.
      for (screen in screens)
        for (item in screen.items) Shown(item);
      ready = true;
      waiting = "";
      Draw();
    };
    root.addEventListener(Event.ENTER_FRAME, probe);
  }

  static function Lines(s:String):Array<String> {
    return [for (l in s.split("\n")) if (StringTools.trim(l) != "") StringTools.trim(l)];
  }

  // labels.list: "TEXT\tHEIGHT\tX,Y,W,H[\tFILE]" a line.
  static function ReadInks(source:String) {
    for (line in source.split("\n")) {
      var cols = line.split("\t");
      if (cols.length < 3) continue;
      var box = Numbers(cols[2], 4);
      if (box == null) continue;
      inks.set(cols[0], {x: box[0], y: box[1], w: box[2], h: box[3], file: cols.length > 3 ? StringTools.trim(cols[3]) : ""});
    }
  }

  static function Numbers(s:String, n:Int):Array<Int> {
    if (s == null) return null;
    var out:Array<Int> = [];
    for (part in s.split(",")) {
      if (!~/^-?[0-9]+$/.match(part)) return null;
      out.push(Std.parseInt(part));
    }
    return out.length == n ? out : null;
  }

  static function ScreenOf(name:String):Screen {
    if (!screens.exists(name))
      screens.set(name, {over: "", through: false, items: [], click: new Map(), double: new Map(), key: new Map()});
    return screens.get(name);
  }

  // One scene file into `screens` and `counters`; a line it cannot read is
  // logged and skipped.
  static function ReadScenes(file:String, source:String) {
    var screen:Screen = null;
    var number = 0;
    for (raw in source.split("\n")) {
      ++number;
      var hash = raw.indexOf("#");
      var words = [for (w in ~/\s+/g.split(StringTools.trim(hash < 0 ? raw : raw.substr(0, hash)))) if (w != "") w];
      if (words.length == 0) continue;
      var keys = new Map<String, String>();
      for (w in words.slice(1)) {
        var eq = w.indexOf("=");
        if (eq > 0) keys.set(w.substr(0, eq), w.substr(eq + 1));
      }
      var bad = function(why:String) log.push("scene " + file + " line " + number + ": " + why);
      var kind = words[0];
      if (kind == "counter") {
        if (!counters.exists(words[1])) counterOrder.push(words[1]);
        counters.set(words[1], Std.parseInt(words[2]));
      } else if (kind == "screen") {
        screen = ScreenOf(words[1]);
        if (keys.exists("over")) screen.over = keys.get("over");
        if (words.slice(2).indexOf("through") >= 0) screen.through = true;
      } else if (kind == "fill" || kind == "label" || kind == "picture" || kind == "box") {
        if (screen == null) { bad("an item before any screen"); continue; }
        // A text box is drawn as a fill and takes the typed characters once clicked.
        var isBox = kind == "box";
        var text = kind == "fill" ? "" : words[1];
        if (isBox && (text == null || text.indexOf("=") >= 0)) { bad("no text or name"); continue; }
        var item:Item = {kind: isBox ? "fill" : kind, text: text, name: keys.exists("name") ? keys.get("name") : text,
                         box: isBox, x: 0, y: 0, w: 0, h: 0, rgb: 0, when: null, shown: null};
        var at = Numbers(keys.get("at"), 2);
        if (at == null) { bad("at=X,Y"); continue; }
        item.x = at[0];
        item.y = at[1];
        if (item.kind != "picture") {
          var rgb = Numbers(keys.get("colour"), 3);
          if (rgb == null) { bad("colour=R,G,B"); continue; }
          item.rgb = (rgb[0] << 16) | (rgb[1] << 8) | rgb[2];
        }
        if (item.kind == "fill") {
          var size = Numbers(keys.get("size"), 2);
          if (size == null) { bad("size=W,H"); continue; }
          item.w = size[0];
          item.h = size[1];
        }
        if (keys.exists("if")) {
          var m = ~/^(.+?)(<=|>=|==|!=|<|>)(-?[0-9]+)$/;
          if (!m.match(keys.get("if"))) { bad("if=COUNTER<N"); continue; }
          item.when = {counter: m.matched(1), op: m.matched(2), value: Std.parseInt(m.matched(3))};
        }
        screen.items.push(item);
      } else if (kind == "on") {
        if (screen == null || ["click", "double", "key"].indexOf(words[1]) < 0 || words.length < 3) {
          bad("on click|double|key NAME");
          continue;
        }
        var action:Action = {go: "", add: [], set: [], read: []};
        for (w in words.slice(3)) {
          var eq = w.indexOf("=");
          var k = eq < 0 ? w : w.substr(0, eq);
          var v = eq < 0 ? "" : w.substr(eq + 1);
          var colon = v.indexOf(":");
          var counter = colon < 0 ? v : v.substr(0, colon);
          var n = colon < 0 ? null : v.substr(colon + 1);
          if (k == "go") action.go = v;
          else if (k == "add") action.add.push({counter: counter, n: n == null ? 1 : Std.parseInt(n)});
          else if (k == "set") action.set.push({counter: counter, n: n == null ? 0 : Std.parseInt(n)});
          else if (k == "read" && n != null) action.read.push({counter: counter, box: n});
        }
        var rules = words[1] == "click" ? screen.click : words[1] == "double" ? screen.double : screen.key;
        rules.set(words[2], action);
      } else {
        bad("unknown line");
      }
    }
  }

  // ---- playing ----

  static function Value(counter:String):Int {
    return counters.exists(counter) ? counters.get(counter) : 0;
  }

  static function Holds(c:Condition):Bool {
    if (c == null) return true;
    var v = Value(c.counter);
    return switch (c.op) {
      case "<": v < c.value;
      case "<=": v <= c.value;
      case ">": v > c.value;
      case ">=": v >= c.value;
      case "==": v == c.value;
      case "!=": v != c.value;
      default: false;
    }
  }

  static function Visible():Array<Item> {
    var chain:Array<String> = [];
    var s = shown;
    while (s != "" && s != null && chain.length < 8) {
      chain.unshift(s);
      s = screens.exists(s) ? screens.get(s).over : "";
    }
    var out:Array<Item> = [];
    for (name in chain)
      if (screens.exists(name))
        for (item in screens.get(name).items)
          if (Holds(item.when)) out.push(item);
    return out;
  }

  // A device-font text field in the game's face whose text's glyph box starts at (x, y).
  static function LabelField(text:String, rgb:Int):TextField {
    var field = new TextField();
    field.embedFonts = false;
    field.antiAliasType = AntiAliasType.NORMAL;
    field.selectable = false;
    field.mouseEnabled = false;
    field.autoSize = TextFieldAutoSize.LEFT;
    field.defaultTextFormat = new TextFormat("宋体", 12, rgb);
    field.text = text;
    return field;
  }

  // What shows an item, made once: its ink (a label's, a picture's) at its place.
  static function Shown(item:Item):DisplayObject {
    if (item.shown != null) return item.shown;
    if (item.kind == "fill") {
      var shape = new Shape();
      shape.graphics.beginFill(item.rgb);
      shape.graphics.drawRect(item.x, item.y, item.w, item.h);
      shape.graphics.endFill();
      item.shown = shape;
    } else if (item.kind == "picture") {
      if (!pictures.exists(item.text)) return null;
      var picture = new Bitmap(pictures.get(item.text));
      picture.x = item.x;
      picture.y = item.y;
      item.shown = picture;
    } else {
      var ink = inks.get(item.text);
      if (ink == null) return null;
      if (ink.file != "") {
        // A label of another height: the program's 1-bit drawing, every ink pixel the colour.
        if (!inkPictures.exists(item.text)) return null;
        var mask = new Bitmap(inkPictures.get(item.text));
        mask.transform.colorTransform = new ColorTransform(0, 0, 0, 1, (item.rgb >> 16) & 255, (item.rgb >> 8) & 255,
                                                           item.rgb & 255, 0);
        mask.x = item.x;
        mask.y = item.y;
        item.shown = mask;
      } else {
        var field = LabelField(item.text, item.rgb);
        field.x = item.x - ink.x - kGutter;
        field.y = item.y - ink.y - kGutter;
        item.shown = field;
      }
    }
    return item.shown;
  }

  // The item's box for clicks: a fill's rectangle, a label's or a picture's ink.
  static function Box(item:Item):{x:Int, y:Int, w:Int, h:Int} {
    if (item.kind == "fill") return {x: item.x, y: item.y, w: item.w, h: item.h};
    var w = 0, h = 0;
    if (item.kind == "label" && inks.exists(item.text)) {
      w = inks.get(item.text).w;
      h = inks.get(item.text).h;
    } else if (item.kind == "picture" && pictures.exists(item.text)) {
      w = pictures.get(item.text).width;
      h = pictures.get(item.text).height;
    }
    return {x: item.x, y: item.y, w: w, h: h};
  }

  static function Draw() {
    while (content.numChildren > 0) content.removeChildAt(0);
    if (ready)
      for (item in Visible()) {
        var shown = Shown(item);
        if (shown != null) content.addChild(shown);
      }
    Report();
  }

  static function Run(action:Action) {
    for (s in action.set) {
      if (!counters.exists(s.counter)) counterOrder.push(s.counter);
      counters.set(s.counter, s.n);
    }
    for (a in action.add) {
      if (!counters.exists(a.counter)) counterOrder.push(a.counter);
      counters.set(a.counter, Value(a.counter) + a.n);
    }
    for (r in action.read) {
      if (!counters.exists(r.counter)) counterOrder.push(r.counter);
      var typed = boxes.exists(r.box) ? boxes.get(r.box) : "";
      var n = Std.parseInt(typed);
      counters.set(r.counter, n == null ? 0 : n);
    }
    if (action.go != "") shown = action.go;
  }

  // The topmost visible named item of the shown screen under the point
  // (kSlack pixels of slack), its rule run; logged by its name or "nothing".
  static function Click(e:MouseEvent, kind:String) {
    var px = Math.round(e.stageX), py = Math.round(e.stageY);
    var target = "nothing";
    var hit:Item = null;
    var screen = screens.get(shown);
    var depth = 0;
    // A screen marked `through` passes a click that hits none of its items
    // on to the screen beneath it.
    while (screen != null && target == "nothing" && depth < 8) {
      var i = screen.items.length;
      while (i-- > 0) {
        var item = screen.items[i];
        if (item.name == "" || item.name == null || !Holds(item.when)) continue;
        var b = Box(item);
        if (px < b.x - kSlack || px >= b.x + b.w + kSlack || py < b.y - kSlack || py >= b.y + b.h + kSlack) continue;
        target = item.name;
        hit = item;
        var rules = kind == "double" ? screen.double : screen.click;
        if (rules.exists(item.name)) Run(rules.get(item.name));
        break;
      }
      screen = screen.through ? screens.get(screen.over) : null;
      ++depth;
    }
    // A click on a text box gives it the focus with its whole text selected;
    // a click anywhere else takes the focus away.
    focus = hit != null && hit.box ? hit.name : "";
    replace = focus != "";
    log.push((kind == "double" ? "double " : "click ") + px + "," + py + " " + target);
    Draw();
  }

  // The key's name as a web page would have it (Escape, Enter, ArrowUp, a
  // typed character; Space for the space bar).
  static function KeyName(e:KeyboardEvent):String {
    return switch (e.keyCode) {
      case 8: "Backspace";
      case 9: "Tab";
      case 13: "Enter";
      case 16: "Shift";
      case 17: "Control";
      case 18: "Alt";
      case 27: "Escape";
      case 32: "Space";
      case 37: "ArrowLeft";
      case 38: "ArrowUp";
      case 39: "ArrowRight";
      case 40: "ArrowDown";
      case 46: "Delete";
      case code if (code >= 112 && code <= 123): "F" + (code - 111);
      default: e.charCode > 32 ? String.fromCharCode(e.charCode) : "Unidentified";
    }
  }

  static function Key(e:KeyboardEvent) {
    var key = KeyName(e);
    log.push("key " + key);
    if (focus != "" && key.length == 1) {
      boxes.set(focus, (replace || !boxes.exists(focus) ? "" : boxes.get(focus)) + key);
      replace = false;
    }
    var screen = screens.get(shown);
    if (screen != null && screen.key.exists(key)) Run(screen.key.get(key));
    Draw();
  }

  // ---- the state, for the page ----

  static function Quote(s:String):String {
    var out = new StringBuf();
    out.add('"');
    for (i in 0...s.length) {
      var c = s.charCodeAt(i);
      if (c == '"'.code || c == "\\".code) {
        out.add("\\");
        out.addChar(c);
      } else if (c < 32) {
        out.add("\\u" + StringTools.hex(c, 4));
      } else {
        out.addChar(c);
      }
    }
    out.add('"');
    return out.toString();
  }

  // {"screen", "ready", "waiting", "counters", "boxes", "log"} as JSON.
  static function State():String {
    var c = [for (k in counterOrder) Quote(k) + ":" + counters.get(k)];
    var b = [for (k in boxes.keys()) Quote(k) + ":" + Quote(boxes.get(k))];
    var l = [for (line in log) Quote(line)];
    return '{"screen":' + Quote(shown) + ',"ready":' + (ready ? "true" : "false") + ',"waiting":' + Quote(waiting) +
           ',"counters":{' + c.join(",") +
           '},"boxes":{' + b.join(",") + '},"log":[' + l.join(",") + "]}";
  }

  static function Report() {
    if (ExternalInterface.available) ExternalInterface.call("practiceReport", State());
  }
}
