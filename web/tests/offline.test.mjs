// The site as a user's machine meets it: after one visit it opens without a network; it asks
// for nothing but its own files, and its Content-Security-Policy lets it ask for nothing else.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {describe, test} from "node:test";
import {isChromium, takeDownload} from "./support/browser.mjs";
import {EditorPage} from "./support/editor.mjs";
import {temporaryFolder} from "./support/folders.mjs";
import {serveSite} from "./support/server.mjs";
import {kSiteFolder, useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();

describe("offline and private", () => {
    test("after one visit, with the server stopped, a reload shows the working editor", async () => {
        const site = await serveSite(kSiteFolder);
        const editor = await EditorPage.open(session.browser, site.url);
        // The worker serves from the next visit on, once it is active.
        await editor.page.evaluate(async () => {
            await navigator.serviceWorker.ready;
        });
        await site.stop();
        await assert.rejects(fetch(site.url), "the server is gone");

        await editor.load(site.url);
        assert.ok(await editor.page.evaluate(() => navigator.serviceWorker.controller !== null), "the worker serves the page");
        await editor.press("KeyV");
        await editor.clickRow(3, 20);
        assert.deepEqual((await editor.readScreen()).steps.slice(0, 4), [4, 0, 0, 1]);
        assert.deepEqual(await editor.counters(), {now: 1, max: 3});
        assert.deepEqual(editor.errors, []);
        await editor.close();
    });

    test("Chromium finds it installable as an app", {skip: !isChromium && "only Chromium says"}, async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.page.evaluate(async () => {
            await navigator.serviceWorker.ready;
        });
        const client = await editor.page.createCDPSession();
        const {installabilityErrors} = await client.send("Page.getInstallabilityErrors");
        const manifest = await client.send("Page.getAppManifest");
        await client.detach();
        assert.deepEqual(installabilityErrors, []);
        assert.deepEqual(manifest.errors, []);
        assert.equal(JSON.parse(manifest.data).lang, "ja");
        await editor.close();
    });

    test("no request leaves the page's origin in a whole session", async (t) => {
        const requests = [];
        const editor = await EditorPage.open(session.browser, session.site.url, {
            onPage: (newPage) => newPage.on("request", (request) => requests.push(request.url())),
        });
        for (const key of ["KeyZ", "KeyX", "ArrowRight", "KeyC"]) await editor.press(key);
        await editor.clickRow(5, 100);
        await editor.click("cmdNextM");
        await editor.typeInto("txtSong", "髙橋");
        const chart = path.join(temporaryFolder(t, "offline"), "譜面.txt");
        await editor.command("cmdSave");
        fs.writeFileSync(chart, await takeDownload(session.downloads, "chart.txt"));
        await editor.openThroughInput(chart);
        await editor.page.waitForFunction(() => document.getElementById("txtSong").value === "髙橋");
        await editor.command("cmdSave");
        await takeDownload(session.downloads, "譜面.txt");
        await editor.command("cmdHTML");
        await takeDownload(session.downloads, "譜面.html");

        // A data: address (the first page's picture) is bytes of the page itself, not a request.
        const origin = new URL(session.site.url).origin;
        assert.ok(requests.includes(session.site.url), `the requests seen: ${requests.join(", ")}`);
        assert.deepEqual(
            requests.filter((url) => !url.startsWith("data:") && new URL(url).origin !== origin),
            [],
        );
        await editor.close();
    });

    test("a page whose policy refuses its core says it cannot start", async (t) => {
        // As a host that sends a stricter policy of its own would: no WebAssembly.
        const copy = temporaryFolder(t, "strict");
        fs.cpSync(kSiteFolder, copy, {recursive: true});
        const page = fs.readFileSync(path.join(copy, "index.html"), "utf8");
        assert.ok(page.includes(" 'wasm-unsafe-eval'"));
        fs.writeFileSync(path.join(copy, "index.html"), page.replace(" 'wasm-unsafe-eval'", ""));
        fs.rmSync(path.join(copy, "sw.js"));
        const site = await serveSite(copy);
        const tab = await session.browser.newPage();
        await tab.goto(site.url);
        await tab.waitForFunction(() => document.getElementById("messageBox").open, {timeout: 15_000});
        assert.match(
            await tab.$eval("#messageText", (text) => text.textContent),
            /^QuorltoHTML を起動できませんでした。\nQuorltoHTML could not start\.\n\n./,
        );
        await tab.close();
        await site.stop();
    });

    test("the page's policy refuses requests to any other place", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        const outcome = await editor.page.evaluate(async () => {
            const violations = [];
            document.addEventListener("securitypolicyviolation", (event) => violations.push(event.effectiveDirective));
            const fetched = await fetch("http://127.0.0.2:9/collect").then(
                () => "sent",
                () => "refused",
            );
            const image = new Image();
            image.src = "http://127.0.0.2:9/pixel.gif";
            await new Promise((resolve) => (image.onerror = image.onload = resolve));
            // The reports come as events of their own, after the refusals: waited for, a while.
            const reported = () => new Set(violations).size >= 2;
            for (const deadline = performance.now() + 5000; !reported() && performance.now() < deadline;)
                await new Promise((resolve) => setTimeout(resolve, 10));
            return {fetched, violations: [...new Set(violations)].sort()};
        });
        assert.deepEqual(outcome, {fetched: "refused", violations: ["connect-src", "img-src"]});
        await editor.close();
    });
});
