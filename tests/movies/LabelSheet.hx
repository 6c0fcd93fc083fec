// The label sheet: every label of labels.txt drawn as the game draws its
// labels, in device-font text fields (no embedded font, no smoothing) of the
// named face, so a screen test can search the captured stage for each one in
// its colour at its place. The table is embedded as the resource "labels".
import flash.display.Bitmap;
import flash.display.BitmapData;
import flash.display.StageAlign;
import flash.display.StageScaleMode;
import flash.geom.Rectangle;
import flash.text.AntiAliasType;
import flash.text.TextField;
import flash.text.TextFieldAutoSize;
import flash.text.TextFormat;

class LabelSheet {
  // A text field's text starts this far in from its top-left corner.
  static inline var kGutter = 2;

  static function main() {
    var root = flash.Lib.current;
    root.stage.scaleMode = StageScaleMode.NO_SCALE;
    root.stage.align = StageAlign.TOP_LEFT;

    // The squares share one bitmap, so their pixels are exactly the table's colours.
    var boxes = new BitmapData(root.stage.stageWidth, root.stage.stageHeight, true, 0);
    root.addChild(new Bitmap(boxes));

    var fields = 0;
    for (line in haxe.Resource.getString("labels").split("\n")) {
      var row = StringTools.trim(line);
      if (row == "" || row.charAt(0) == "#") continue;
      var cols = ~/\t+/g.split(row);
      var size = Std.parseInt(cols[1]);
      var rgb = cols[2].split(",");
      var colour = (Std.parseInt(rgb[0]) << 16) | (Std.parseInt(rgb[1]) << 8) | Std.parseInt(rgb[2]);
      var x:Float = Std.parseInt(cols[3]);
      var y:Float = Std.parseInt(cols[4]);
      var face = "宋体";
      var box = false;
      for (i in 5...cols.length) {
        for (word in cols[i].split(" ")) {
          if (StringTools.startsWith(word, "face=")) face = word.substr(5);
          if (word == "half") x += 0.5;
          if (word == "box") box = true;
        }
      }
      if (box) {
        boxes.fillRect(new Rectangle(x, y, size, size), 0xFF000000 | colour);
        continue;
      }
      var field = new TextField();
      field.embedFonts = false;
      field.antiAliasType = AntiAliasType.NORMAL;
      field.selectable = false;
      field.autoSize = TextFieldAutoSize.LEFT;
      field.defaultTextFormat = new TextFormat(face, size, colour);
      field.text = cols[0];
      field.x = x - kGutter;
      field.y = y - kGutter;
      root.addChild(field);
      ++fields;
    }
    // The page learns that the sheet is complete.
    flash.Lib.trace("LabelSheet: " + fields + " fields");
  }
}
