// The web page's benchmark (not a test; scripts/dev web --bench runs it): the site's transfer
// size, gzipped as a server sends it; start-up to the first drawn page in headless Chromium,
// against a static page of one line of text; and a key press handled and drawn, in the page's
// own clock. Goals: under 150 KB, at most 1.5 times the static page, under 2 ms.
//   node bench.mjs SITE_FOLDER
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import puppeteer from "puppeteer-core";
import {serveSite} from "./support/server.mjs";

const site = path.resolve(process.argv[2] ?? process.env.QUORL_SITE ?? "site");
const kStarts = 25;
const kKeys = 400;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// What a browser downloads on the first visit: the files the service worker caches.
function transferSize() {
    // The files the service worker keeps ("./ ./app.mjs ..."), and the worker itself.
    const kept = /const kFiles = "([^"]*)"/.exec(fs.readFileSync(path.join(site, "sw.js"), "utf8"))[1].split(" ");
    const files = kept.filter((file) => file !== "./").map((file) => file.slice("./".length));
    files.push("sw.js");
    const sizes = files.map((file) => {
        const bytes = fs.readFileSync(path.join(site, file));
        return {file, bytes: bytes.length, gzip: zlib.gzipSync(bytes, {level: 9}).length};
    });
    sizes.sort((a, b) => b.gzip - a.gzip);
    for (const {file, bytes, gzip} of sizes)
        console.log(`  ${file.padEnd(24)} ${String(bytes).padStart(8)} bytes ${String(gzip).padStart(8)} gzipped`);
    const total = sizes.reduce((sum, s) => sum + s.gzip, 0);
    const bytes = sizes.reduce((sum, s) => sum + s.bytes, 0);
    const kibibytes = (total / 1024).toFixed(1);
    console.log(
        `  ${"the site".padEnd(24)} ${String(bytes).padStart(8)} bytes ${String(total).padStart(8)} gzipped (${kibibytes} KiB; goal under 150 KB)`,
    );
}

// Milliseconds from navigation to `ready` in the page, each start in a fresh browser context
// (an empty cache), as a first visit.
async function startUp(browser, url, ready) {
    const times = [];
    for (let i = 0; i < kStarts; ++i) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(url, {waitUntil: "load"});
        times.push(await page.evaluate(ready));
        await context.close();
    }
    return median(times);
}

async function keyPress(browser, url) {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => !document.getElementById("client").hasAttribute("aria-busy"));
    // Real keys, from the moment the browser took the key (its timeStamp) to the end of the
    // page's handler, which draws the page before it returns.
    await page.evaluate(() => {
        window.quorlTimes = [];
        window.addEventListener("keydown", (event) => window.quorlTimes.push(performance.now() - event.timeStamp));
    });
    for (let i = 0; i < kKeys / 2; ++i) {
        await page.keyboard.press("KeyZ");
        await page.keyboard.press("ArrowUp");
    }
    const real = median(await page.evaluate(() => window.quorlTimes));
    // The handler alone: the same keys dispatched in the page, timed together (the page's
    // clock is coarsened to 0.1 ms, more than one key takes).
    const handler = await page.evaluate((count) => {
        const start = performance.now();
        for (let i = 0; i < count; ++i) {
            const [key, code] = i % 2 ? ["ArrowUp", "ArrowUp"] : ["z", "KeyZ"];
            document.activeElement.dispatchEvent(new KeyboardEvent("keydown", {key, code, bubbles: true, cancelable: true}));
        }
        return (performance.now() - start) / count;
    }, kKeys);
    await page.close();
    return {real, handler};
}

console.log(`== the site's transfer size (${site})`);
transferSize();

const staticFolder = fs.mkdtempSync(path.join(os.tmpdir(), "quorl-static-"));
fs.writeFileSync(
    path.join(staticFolder, "index.html"),
    '<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>QuorltoHTML</title></head>' +
        '<body><p>QuorltoHTML 譜面入力簡易エディタ</p><script>requestAnimationFrame(() => performance.mark("drawn"));</script></body></html>',
);
const [editorSite, staticSite] = await Promise.all([serveSite(site), serveSite(staticFolder)]);
const browser = await puppeteer.launch({
    headless: true,
    executablePath: process.env.QUORL_CHROMIUM ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-background-networking", "--disable-component-update", "--no-first-run"],
});
try {
    console.log(`== start-up to the first drawn page, median of ${kStarts} first visits (headless Chromium)`);
    const editorTime = await startUp(
        browser,
        editorSite.url,
        () =>
            new Promise((resolve) => {
                const check = () => {
                    const mark = performance.getEntriesByName("quorl-first-page")[0];
                    mark ? resolve(mark.startTime) : setTimeout(check, 5);
                };
                check();
            }),
    );
    const staticTime = await startUp(
        browser,
        staticSite.url,
        () =>
            new Promise((resolve) => {
                const check = () => {
                    const mark = performance.getEntriesByName("drawn")[0];
                    mark ? resolve(mark.startTime) : setTimeout(check, 5);
                };
                check();
            }),
    );
    console.log(`  the editor       ${editorTime.toFixed(1)} ms`);
    console.log(`  a static page    ${staticTime.toFixed(1)} ms`);
    console.log(`  ratio            ${(editorTime / staticTime).toFixed(2)} (goal at most 1.5)`);

    console.log(`== a key press handled and drawn, median of ${kKeys}`);
    const {real, handler} = await keyPress(browser, editorSite.url);
    console.log(`  from the key to the page drawn   ${real.toFixed(3)} ms (goal under 2 ms)`);
    console.log(`  the page's handler alone, mean   ${handler.toFixed(3)} ms`);
} finally {
    await browser.close();
    await Promise.all([editorSite.stop(), staticSite.stop()]);
    fs.rmSync(staticFolder, {recursive: true, force: true});
}
