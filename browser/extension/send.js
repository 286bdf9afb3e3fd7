// What the extension sends to Tarnwick's native messaging host: the address alone, and the
// cookies the browser holds for that address only when the user asked for them.
"use strict";

const TARNWICK_HOST = "com.tarnwicksoft.tarnwick";
const tarnwickApi = globalThis.browser ?? globalThis.chrome;

function isWebAddress(address) {
  try {
    const url = new URL(address);
    return url.protocol === "http:" || url.protocol === "https:";
  } catch {
    return false;
  }
}

// The pattern that grants the cookies of this one host (any port), asked for when needed.
function hostPattern(address) {
  const url = new URL(address);
  return `${url.protocol}//${url.hostname}/*`;
}

// The cookies the browser would send with a request to `address`, in the host's words.
async function cookiesFor(address) {
  const cookies = await tarnwickApi.cookies.getAll({url: address});
  return cookies.map((c) => ({
    name: c.name,
    value: c.value,
    domain: c.domain,
    path: c.path,
    secure: c.secure,
    hostOnly: c.hostOnly,
    ...(c.expirationDate ? {expirationDate: c.expirationDate} : {}),
  }));
}

// Hands `address` to Tarnwick; resolves to the host's answer ({ok, job} or {ok: false, error}).
async function sendToTarnwick(address, withCookies) {
  if (!isWebAddress(address)) return {ok: false, error: "not-http"};
  const message = {url: address};
  if (withCookies) message.cookies = await cookiesFor(address);
  return tarnwickApi.runtime.sendNativeMessage(TARNWICK_HOST, message);
}

// The address a menu click means: the link, else the video's or sound's own address, else the
// page. A media element playing from a blob: or data: address leaves the page.
function addressOfClick(info, tab) {
  for (const address of [info.linkUrl, info.srcUrl, info.pageUrl, tab && tab.url]) {
    if (address && isWebAddress(address)) return address;
  }
  return "";
}
