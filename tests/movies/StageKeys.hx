// Traces "Loaded!" once it runs, then every key event its stage receives as
// "onKeyDown(<charCode>,<keyCode>)" and "onKeyUp(<charCode>,<keyCode>)"
// (Enter: onKeyDown(13,13)). The movie needs the keyboard focus (click it first).
import flash.events.KeyboardEvent;

class StageKeys {
  static function main() {
    var stage = flash.Lib.current.stage;
    stage.addEventListener(KeyboardEvent.KEY_DOWN, function(e:KeyboardEvent) {
      flash.Lib.trace("onKeyDown(" + e.charCode + "," + e.keyCode + ")");
    });
    stage.addEventListener(KeyboardEvent.KEY_UP, function(e:KeyboardEvent) {
      flash.Lib.trace("onKeyUp(" + e.charCode + "," + e.keyCode + ")");
    });
    flash.Lib.trace("Loaded!");
  }
}
