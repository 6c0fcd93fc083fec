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
QString RuffleLoaderScript(const QString& base_url);

// Adds that script to every page and frame `profile` shows (main world, from
// document creation), replacing one an earlier call added.
void InstallRuffle(QWebEngineProfile* profile, const QString& base_url);

}  // namespace host
