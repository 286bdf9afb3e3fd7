// The context menu entry on pages, links, videos and sounds.
"use strict";

if (typeof importScripts === "function") importScripts("send.js");

const MENU_ID = "download-with-tarnwick";

tarnwickApi.runtime.onInstalled.addListener(() => {
  tarnwickApi.contextMenus.create({
    id: MENU_ID,
    title: "Download with Tarnwick",
    contexts: ["page", "link", "video", "audio"],
  });
});

// A menu click sends the address alone: the cookies go only where the user ticks for them, in
// the toolbar button's window.
async function downloadFromMenu(info, tab) {
  const address = addressOfClick(info, tab);
  if (!address) return {ok: false, error: "not-http"};
  try {
    return await sendToTarnwick(address, false);
  } catch (error) {
    return {ok: false, error: String(error && error.message ? error.message : error)};
  }
}

tarnwickApi.contextMenus.onClicked.addListener((info, tab) => {
  if (info.menuItemId === MENU_ID) downloadFromMenu(info, tab);
});
