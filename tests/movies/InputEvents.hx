// An 800 x 600 movie that reports every input it receives to its page, for
// the tests of posted input, through ExternalInterface.call("inputReport", line):
//   "ready"                                   once it runs
//   "mousedown X,Y", "mouseup X,Y", "click X,Y", "dblclick X,Y"
//                                             on the stage's backdrop, in stage pixels
//   "keydown KEY"                             the stage's key downs, named as a web
//                                             page's key events name them ("Enter",
//                                             "Escape", "ArrowLeft", "q", "A"), with
//                                             " shift" / " ctrl" added when held
//   "value TEXT"                              the text box (x 500..699, y 400..429)
//                                             after each change typed into it
// clearText(), called on the movie's element, empties the text box.
// A red box (0xC82828) at x 100..149, y 100..129 lets a test find the movie in
// a capture; it takes no mouse events of its own.
import flash.display.Sprite;
import flash.events.Event;
import flash.events.KeyboardEvent;
import flash.events.MouseEvent;
import flash.external.ExternalInterface;
import flash.text.TextField;
import flash.text.TextFieldType;

class InputEvents {
  static function main() {
    var root = flash.Lib.current;
    var stage = root.stage;

    var backdrop = new Sprite();
    backdrop.graphics.beginFill(0xDDDDEE);
    backdrop.graphics.drawRect(0, 0, 800, 600);
    backdrop.graphics.endFill();
    backdrop.doubleClickEnabled = true;
    root.addChild(backdrop);
    var names = [
      MouseEvent.MOUSE_DOWN => "mousedown", MouseEvent.MOUSE_UP => "mouseup",
      MouseEvent.CLICK => "click", MouseEvent.DOUBLE_CLICK => "dblclick"
    ];
    for (type in names.keys()) {
      var name = names.get(type);
      backdrop.addEventListener(type, function(e:MouseEvent) {
        Report(name + " " + Std.int(e.stageX) + "," + Std.int(e.stageY));
      });
    }

    var box = new Sprite();
    box.graphics.beginFill(0xC82828);
    box.graphics.drawRect(0, 0, 50, 30);
    box.graphics.endFill();
    box.x = 100;
    box.y = 100;
    box.mouseEnabled = false;
    root.addChild(box);

    var field = new TextField();
    field.type = TextFieldType.INPUT;
    field.border = true;
    field.background = true;
    field.backgroundColor = 0xFFFFFF;
    field.x = 500;
    field.y = 400;
    field.width = 200;
    field.height = 30;
    root.addChild(field);
    field.addEventListener(Event.CHANGE, function(_) { Report("value " + field.text); });

    if (ExternalInterface.available) ExternalInterface.addCallback("clearText", function() { field.text = ""; });

    stage.addEventListener(KeyboardEvent.KEY_DOWN, function(e:KeyboardEvent) {
      Report("keydown " + KeyName(e) + (e.shiftKey ? " shift" : "") + (e.ctrlKey ? " ctrl" : ""));
    });
    Report("ready");
  }

  static function KeyName(e:KeyboardEvent):String {
    switch (e.keyCode) {
      case 13: return "Enter";
      case 27: return "Escape";
      case 37: return "ArrowLeft";
      case 38: return "ArrowUp";
      case 39: return "ArrowRight";
      case 40: return "ArrowDown";
      default: return e.charCode > 0 ? String.fromCharCode(e.charCode) : "code" + e.keyCode;
    }
  }

  static function Report(line:String) {
    if (ExternalInterface.available) ExternalInterface.call("inputReport", line);
  }
}
