// The toolbar button's window: the current tab's address, the cookies tick, the button.
"use strict";

let currentAddress = "";

async function showTab() {
  const [tab] = await tarnwickApi.tabs.query({active: true, currentWindow: true});
  currentAddress = tab && tab.url && isWebAddress(tab.url) ? tab.url : "";
  document.getElementById("address").textContent = currentAddress || "This page has no web address.";
  document.getElementById("send").disabled = !currentAddress;
}

document.getElementById("send").addEventListener("click", async () => {
  const result = document.getElementById("result");
  const withCookies = document.getElementById("cookies").checked;
  try {
    // The cookies of this site need its host permission: asked now, while the click lasts.
    if (withCookies &&
        !(await tarnwickApi.permissions.request({origins: [hostPattern(currentAddress)]}))) {
      result.textContent = "Not sent: the browser did not allow this site's cookies.";
      return;
    }
    const answer = await sendToTarnwick(currentAddress, withCookies);
    result.textContent = answer && answer.ok ? "Sent to Tarnwick." : `Not sent: ${answer && answer.error}`;
  } catch (error) {
    result.textContent = `Not sent: ${error && error.message ? error.message : error}`;
  }
});

showTab();
