// The browser a test runs in, Debian's own: QUORL_BROWSER is "chromium" (over the DevTools
// protocol) or "firefox" (Firefox ESR over WebDriver BiDi). Downloads land in a folder of the
// test's own, without asking.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const browserName = process.env.QUORL_BROWSER ?? "chromium";
export const isChromium = browserName === "chromium";

export async function launchBrowser() {
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), "quorl-downloads-"));
    const common = {headless: true, downloadBehavior: {policy: "allow", downloadPath: downloads}};
    const browser = isChromium
        ? await puppeteer.launch({
              ...common,
              executablePath: process.env.QUORL_CHROMIUM ?? "/usr/bin/chromium",
              // CI runs as root, where Chromium's sandbox cannot start.
              args: ["--no-sandbox", "--disable-background-networking", "--disable-component-update", "--no-first-run"],
          })
        : await puppeteer.launch({
              ...common,
              browser: "firefox",
              executablePath: process.env.QUORL_FIREFOX ?? "/usr/bin/firefox-esr",
              extraPrefsFirefox: {
                  "browser.download.folderList": 2,
                  "browser.download.dir": downloads,
                  "browser.download.useDownloadDir": true,
                  "browser.download.always_ask_before_handling_new_types": false,
                  "browser.download.start_downloads_in_tmp_dir": false,
              },
          });
    return {
        browser,
        downloads,
        async close() {
            await browser.close();
            fs.rmSync(downloads, {recursive: true, force: true});
        },
    };
}

// Waits for a download named `name` to be complete in `folder`, and gives its bytes (and
// removes it, so that the next download of the name is told apart).
export async function takeDownload(folder, name, timeout = 10_000) {
    const file = path.join(folder, name);
    const deadline = Date.now() + timeout;
    let last = -1;
    while (Date.now() < deadline) {
        const partial = fs.readdirSync(folder).some((entry) => entry.endsWith(".crdownload") || entry.endsWith(".part"));
        if (!partial && fs.existsSync(file)) {
            const size = fs.statSync(file).size;
            if (size === last) {
                const bytes = fs.readFileSync(file);
                fs.rmSync(file);
                return bytes;
            }
            last = size;
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
    throw new Error(`no download named ${name} in ${timeout} ms; the folder holds: ${fs.readdirSync(folder).join(", ")}`);
}
