// The page script that makes the game browser play Flash movies through the
// Ruffle web player, whose files a RuffleServer serves at a base URL.
#pragma once

#include <QString>

class QWebEngineProfile;

namespace host {

// JavaScript that, once per HTML document, sets Ruffle's configuration
// (window.RufflePlayer.config; keys a page set itself win) and appends
// <script src="<base_url>ruffle.js"> to the document, waiting for
// DOMContentLoaded when there is no document element yet. base_url ends in "/".
// With a `device_font` (a SWF file's name under base_url) the configuration
// also loads that font and maps _sans, _serif and _typewriter to "宋体";
// a page's own fontSources or defaultFonts win.
QString RuffleLoaderScript(const QString& base_url, const QString& device_font = {});

// Adds that script to every page and frame `profile` shows (main world, from
// document creation), replacing one an earlier call added (pages loaded
// before keep what they had).
void InstallRuffle(QWebEngineProfile* profile, const QString& base_url,
                   const QString& device_font = {});

}  // namespace host
