// Four rectangles on a 100 x 20 stage that trace their mouse events and show
// clicks in their colour, for tests of posted clicks and double clicks:
//   A  x 0..19   red    (0xFF0000)
//   B  x 20..59  green  (0x00FF00), with C, blue (0x0000FF), over its right half (x 40..59)
//   D  x 60..79  cyan   (0x00FFFF), which takes no double clicks
// Every event an object listens to traces one line, "Event <type> at <name>: <event>".
// A click multiplies the clicked rectangle's colour by 0.8 (red 0xFF0000 becomes
// 0xCC0000), a double click by 0.4, so the engine's click, click, double click
// leaves about 0.26 of the colour and two plain clicks 0.64.
import flash.display.Sprite;
import flash.events.MouseEvent;
import flash.geom.ColorTransform;

class MouseRectangles {
  static function main() {
    var root = flash.Lib.current;
    var a = Rectangle("A", 0, 20, 0xFF0000, true);
    var b = Rectangle("B", 20, 40, 0x00FF00, true);
    var c = Rectangle("C", 20, 20, 0x0000FF, true);  // inside B, so from x 40
    var d = Rectangle("D", 60, 20, 0x00FFFF, false);
    root.addChild(a);
    root.addChild(b);
    b.addChild(c);
    root.addChild(d);
    flash.Lib.trace("MouseRectangles: ready");
  }

  static function Rectangle(name:String, x:Int, width:Int, colour:Int, double:Bool):Sprite {
    var s = new Sprite();
    s.name = name;
    s.x = x;
    s.graphics.beginFill(colour);
    s.graphics.drawRect(0, 0, width, 20);
    s.graphics.endFill();
    s.doubleClickEnabled = double;
    s.mouseChildren = true;
    var types = [MouseEvent.MOUSE_DOWN, MouseEvent.MOUSE_UP, MouseEvent.CLICK, MouseEvent.DOUBLE_CLICK];
    for (type in types) {
      s.addEventListener(type, function(e:MouseEvent) {
        flash.Lib.trace("Event " + e.type + " at " + name + ": " + e);
        // Only the rectangle clicked changes, not the one the event bubbles through.
        if (e.target != s) return;
        if (e.type == MouseEvent.CLICK) Darken(s, 0.8);
        if (e.type == MouseEvent.DOUBLE_CLICK) Darken(s, 0.4);
      });
    }
    return s;
  }

  static function Darken(s:Sprite, by:Float) {
    var t:ColorTransform = s.transform.colorTransform;
    t.redMultiplier *= by;
    t.greenMultiplier *= by;
    t.blueMultiplier *= by;
    s.transform.colorTransform = t;
  }
}
