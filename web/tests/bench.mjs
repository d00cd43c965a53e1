// The web page's benchmark (not a test; scripts/dev web --bench runs it): the site's transfer
// size, gzipped as a server sends it; a first visit in headless Chromium with an empty cache
// over HTTP/1.1, from navigation to the first frame and to the editor ready for keys, against
// a page of one line, a chart's own HTML page (as the core exports it) and the editor's page
// without its code, served by the same server; and a key press handled and drawn, in the
// page's own clock. Goals: under 150 KB; the first frame at most 1.25 times the page of one
// line, ready for keys at most 2 times; a key under 2 ms.
//   node bench.mjs SITE_FOLDER [OTHER_SITE_FOLDER...]
// Other sites (other builds of the page) are visited side by side with the first.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import zlib from "node:zlib";
import puppeteer from "puppeteer-core";
import {withoutItsCode} from "./support/scriptless.mjs";
import {serveSite} from "./support/server.mjs";

const site = path.resolve(process.argv[2] ?? process.env.QUORL_SITE ?? "site");
const otherSites = process.argv.slice(3).map((folder) => path.resolve(folder));
// The page as its modules, whose core makes the charts' pages (build-web/web/modules/).
const kModuleFolder = process.env.QUORL_MODULES ?? path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "modules");
const kStarts = 15;
const kKeys = 400;
const kKeyRounds = 5;
// The charts' pages: the first is the goal's reference, a song of about two minutes (64
// measures of 4/4 at 120 beats a minute, and the measures the cursor runs into); the second
// as large as a chart gets.
const kCharts = [
    {name: "typical.html", measures: 64},
    {name: "full.html", measures: 301},
];
const kWindowLabel = "the editor's HTML and CSS alone";
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const loadAverage = () =>
    os
        .loadavg()
        .map((load) => load.toFixed(2))
        .join(" ");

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

// The two moments of a first visit, each the time of the frame that shows it: the first frame
// that holds `firstSelector`, what the page shows first (for the editor, its last control,
// after the first page's picture: the window as its HTML and CSS draw it, before the core has
// started); and the page ready, the frame after all it shows is there: a static page's
// parser's end, the editor's mark "quorl-first-page" once its core has started and takes keys.
// A frame is timed when its animation frame callbacks run, as the browser draws it, not by the
// time they are given: that is when the frame was due, which can be long before a busy page
// draws it.
function watchForFrames(kind, firstSelector) {
    const nextFrame = (resolve) => requestAnimationFrame(() => resolve(performance.now()));
    window.quorlFirstFrame = new Promise((resolve) => {
        const look = () => (document.querySelector(firstSelector) ? resolve(performance.now()) : requestAnimationFrame(look));
        requestAnimationFrame(look);
    });
    window.quorlReady = new Promise((resolve) => {
        if (kind === "static") {
            document.addEventListener("DOMContentLoaded", () => nextFrame(resolve));
            return;
        }
        new PerformanceObserver((marks, observer) => {
            if (!marks.getEntriesByName("quorl-first-page").length) return;
            observer.disconnect();
            nextFrame(resolve);
        }).observe({type: "mark", buffered: true});
    });
}

// One first visit of `url` in a fresh browser context (an empty cache, no service worker):
// the milliseconds from navigation to the first frame and to the page ready, and the times on
// the way.
async function firstVisit(browser, url, kind, firstSelector) {
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        await page.evaluateOnNewDocument(watchForFrames, kind, firstSelector);
        await page.goto(url, {waitUntil: "load"});
        return await page.evaluate(async () => {
            const firstFrame = await window.quorlFirstFrame;
            const ready = await window.quorlReady;
            const [navigation] = performance.getEntriesByType("navigation");
            const mark = (name) => performance.getEntriesByName(name)[0]?.startTime ?? NaN;
            return {
                firstFrame,
                ready,
                response: navigation.responseEnd,
                parsed: navigation.domInteractive,
                coreReady: mark("quorl-core-ready"),
                drawn: mark("quorl-first-page"),
                // The page and what it fetched (a data: address is the page's own bytes).
                requests: performance.getEntriesByType("resource").filter(({name}) => !name.startsWith("data:")).length + 1,
            };
        });
    } finally {
        await context.close();
    }
}

// A chart's own HTML page, as the core exports it: `measures` measures of random steps, or as
// many as a chart holds; and how many it has.
async function chartPage(browser, modulesUrl, measures) {
    const page = await browser.newPage();
    await page.goto(modulesUrl);
    const made = await page.evaluate(async (measures) => {
        const {startCore} = await import("./core.mjs");
        const core = await startCore(["ja"]);
        for (let last = -1; core.maxMeasure() < measures && core.maxMeasure() !== last; core.lengthen()) last = core.maxMeasure();
        const keys = ["b", "z", "x", "c", "v"]; // a step of each value, then the next row
        let seed = 1;
        for (let i = 0; i < measures * 16; ++i) {
            seed = (seed * 1103515245 + 12345) % 2147483648;
            const key = keys[(seed >> 16) % keys.length];
            core.pressKey({code: `Key${key.toUpperCase()}`, key});
        }
        const {bytes} = core.exportPage("", {song: "髙橋の歌", character: "ｷｬﾗ", part: "①②"});
        return {bytes: [...bytes], measures: core.maxMeasure()};
    }, measures);
    await page.close();
    return {bytes: Buffer.from(made.bytes), measures: made.measures};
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
            const [key, code, keyCode] = i % 2 ? ["ArrowUp", "ArrowUp", 38] : ["z", "KeyZ", 90];
            const init = {key, code, keyCode, bubbles: true, cancelable: true};
            document.activeElement.dispatchEvent(new KeyboardEvent("keydown", init));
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
    path.join(staticFolder, "line.html"),
    '<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>QuorltoHTML</title></head>' +
        "<body><p>QuorltoHTML 譜面入力簡易エディタ</p></body></html>",
);
// The editor's window as a static page draws it.
fs.writeFileSync(path.join(staticFolder, "window.html"), withoutItsCode(fs.readFileSync(path.join(site, "index.html"), "utf8")));
const servers = await Promise.all([site, ...otherSites, staticFolder, kModuleFolder].map((folder) => serveSite(folder)));
const [editorSite, ...otherEditorSites] = servers.slice(0, -2);
const [staticSite, modulesSite] = servers.slice(-2);
const browser = await puppeteer.launch({
    headless: true,
    executablePath: process.env.QUORL_CHROMIUM ?? "/usr/bin/chromium",
    args: ["--no-sandbox", "--disable-background-networking", "--disable-component-update", "--no-first-run"],
});
try {
    for (const chart of kCharts) {
        const {name, measures} = chart;
        const made = await chartPage(browser, modulesSite.url, measures);
        chart.label = `a chart's page, ${made.measures} measures`;
        fs.writeFileSync(path.join(staticFolder, name), made.bytes);
        console.log(`  ${name}: a chart's page of ${made.measures} measures, ${made.bytes.length} bytes`);
    }
    // Side by side: each round visits every page once, so that the machine's load falls on
    // all of them alike.
    const pages = [
        {label: "the editor", url: editorSite.url, kind: "editor", first: "#cmdHTML"},
        ...otherEditorSites.map(({url}, i) => ({label: `the editor of ${otherSites[i]}`, url, kind: "editor", first: "#cmdHTML"})),
        ...kCharts.map(({name, label}) => ({label, url: staticSite.url + name, kind: "static", first: "table"})),
        {label: kWindowLabel, url: `${staticSite.url}window.html`, kind: "static", first: "#cmdHTML"},
        {label: "a page of one line", url: `${staticSite.url}line.html`, kind: "static", first: "p"},
    ];
    console.log(`== a first visit: its first frame, and the page ready for keys, median of ${kStarts} each (headless Chromium, HTTP/1.1)`);
    console.log(`  load average before: ${loadAverage()}`);
    const visits = pages.map(() => []);
    for (let round = 0; round < kStarts; ++round) {
        for (const [i, {url, kind, first}] of pages.entries()) visits[i].push(await firstVisit(browser, url, kind, first));
    }
    console.log(`  load average after:  ${loadAverage()}`);
    const medianOf = (i, name) => median(visits[i].map((visit) => visit[name]));
    const line = pages.findIndex(({label}) => label === "a page of one line");
    const chart = pages.findIndex(({label}) => label === kCharts[0].label);
    const windowAlone = pages.findIndex(({label}) => label === kWindowLabel);
    for (const [i, {label, kind}] of pages.entries()) {
        const [firstFrame, ready] = [medianOf(i, "firstFrame"), medianOf(i, "ready")];
        console.log(
            `  ${label.padEnd(32)} first frame ${firstFrame.toFixed(1).padStart(6)} ms, ready ${ready.toFixed(1).padStart(6)} ms, ` +
                `${visits[i][0].requests} request(s)`,
        );
        if (kind === "editor") {
            const times = (value, reference) => `${(value / reference).toFixed(2)} times`;
            console.log(
                `    against the page of one line: first frame ${times(firstFrame, medianOf(line, "firstFrame"))} (goal at most 1.25), ` +
                    `ready ${times(ready, medianOf(line, "ready"))} (goal at most 2)`,
            );
            for (const [reference, name] of [
                [chart, kCharts[0].label],
                [windowAlone, kWindowLabel],
            ])
                console.log(
                    `    against ${name}: first frame ${times(firstFrame, medianOf(reference, "firstFrame"))}, ` +
                        `ready ${times(ready, medianOf(reference, "ready"))}`,
                );
        }
        const at = (name) => {
            const times = visits[i].map((visit) => visit[name]).filter(Number.isFinite);
            return times.length ? `${median(times).toFixed(1)} ms` : "-";
        };
        const steps = kind === "editor" ? `, core ready ${at("coreReady")}, page drawn ${at("drawn")}` : "";
        console.log(`    medians: page received ${at("response")}, parsed ${at("parsed")}${steps}`);
    }

    // Every editor in turns, a few rounds, so that the machine's load falls on all alike.
    console.log(`== a key press handled and drawn, median of ${kKeys}, the median of ${kKeyRounds} rounds`);
    const editors = pages.filter(({kind}) => kind === "editor");
    const presses = editors.map(() => ({real: [], handler: []}));
    for (let round = 0; round < kKeyRounds; ++round) {
        for (const [i, {url}] of editors.entries()) {
            const {real, handler} = await keyPress(browser, url);
            presses[i].real.push(real);
            presses[i].handler.push(handler);
        }
    }
    for (const [i, {label}] of editors.entries()) {
        console.log(`  ${label}`);
        console.log(`    from the key to the page drawn   ${median(presses[i].real).toFixed(3)} ms (goal under 2 ms)`);
        console.log(`    the page's handler alone, mean   ${median(presses[i].handler).toFixed(3)} ms`);
    }
} finally {
    await browser.close();
    await Promise.all(servers.map((served) => served.stop()));
    fs.rmSync(staticFolder, {recursive: true, force: true});
}
