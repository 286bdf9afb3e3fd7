// Drives a headless Chromium over its DevTools socket for scripts/browser-check: reads the
// link off the loopback page, then runs the extension's own menu handler with it, as a right
// click on that link and "Download with Tarnwick" would. Prints the host's answer as JSON.
// Then sends the same link once more with the site's cookies, as the popup does with its tick.
// Usage: node --experimental-websocket browser-cdp.mjs WS_URL EXTENSION_ID PAGE_URL
const [wsUrl, extensionId, pageUrl] = process.argv.slice(2);

const socket = new WebSocket(wsUrl);
let nextId = 0;
const pending = new Map();
socket.onmessage = (event) => {
  const message = JSON.parse(event.data);
  if (message.id && pending.has(message.id)) {
    pending.get(message.id)(message);
    pending.delete(message.id);
  }
};
function send(method, params = {}, sessionId = undefined) {
  const id = ++nextId;
  socket.send(JSON.stringify({id, method, params, ...(sessionId ? {sessionId} : {})}));
  return new Promise((resolve) => pending.set(id, resolve));
}
async function evaluate(sessionId, expression) {
  const reply = await send("Runtime.evaluate",
                           {expression, awaitPromise: true, returnByValue: true}, sessionId);
  if (reply.error || reply.result.exceptionDetails) {
    throw new Error(JSON.stringify(reply.error || reply.result.exceptionDetails));
  }
  return reply.result.result.value;
}
async function findTarget(match, seconds) {
  const until = Date.now() + seconds * 1000;
  while (Date.now() < until) {
    const {result} = await send("Target.getTargets");
    const target = result.targetInfos.find(match);
    if (target) return target;
    await new Promise((r) => setTimeout(r, 200));
  }
  throw new Error("no such target");
}
async function attach(target) {
  const {result} = await send("Target.attachToTarget", {targetId: target.targetId, flatten: true});
  return result.sessionId;
}

socket.onopen = async () => {
  try {
    const page = await attach(await findTarget((t) => t.type === "page" && t.url.startsWith(pageUrl), 60));
    const link = await evaluate(page, "document.getElementById('video-link').href");
    const worker = await attach(await findTarget(
        (t) => t.type === "service_worker" && t.url.startsWith(`chrome-extension://${extensionId}/`), 60));
    const menu = await evaluate(worker,
        `downloadFromMenu({linkUrl: ${JSON.stringify(link)}, pageUrl: ${JSON.stringify(pageUrl)}}, null)`);
    const sent = await evaluate(worker, `cookiesFor(${JSON.stringify(link)}).then((c) => c.map((x) => x.name))`);
    const cookies = await evaluate(worker, `sendToTarnwick(${JSON.stringify(link)}, true)`);
    console.log(JSON.stringify({link, menu, sent, cookies}));
    process.exit(0);
  } catch (error) {
    console.log(JSON.stringify({error: String(error)}));
    process.exit(1);
  }
};
