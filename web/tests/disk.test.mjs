// The page opened from disk: index.html of the unpacked web zip, opened as a file (file://),
// where a browser loads no module file and fetches nothing, starts the editor, and opens,
// saves and exports the desktop's bytes as it does when served.
import assert from "node:assert/strict";
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, before, describe, test} from "node:test";
import {pathToFileURL} from "node:url";
import {launchBrowser, takeDownload} from "./support/browser.mjs";
import {EditorPage} from "./support/editor.mjs";
import {replayNatively} from "./support/native.mjs";

const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quorl-disk-"));
let launched;
before(async () => {
    launched = await launchBrowser();
});
after(async () => {
    await launched?.close();
    fs.rmSync(folder, {recursive: true, force: true});
});

// The zip as a user unpacks it, and the address of its page.
function unpackedPage() {
    const unpacked = path.join(folder, "unpacked");
    fs.mkdirSync(unpacked);
    execFileSync(process.env.QUORL_CMAKE ?? "cmake", ["-E", "tar", "xf", process.env.QUORL_WEB_ZIP], {cwd: unpacked});
    const [top] = fs.readdirSync(unpacked);
    return pathToFileURL(path.join(unpacked, top, "site", "index.html")).href;
}

describe("opened from disk", () => {
    test("the zip's page starts the editor, and opens, saves and exports the desktop's bytes", async () => {
        const url = unpackedPage();
        const editor = await EditorPage.open(launched.browser, url, {pickers: "none"});
        assert.equal(await editor.page.evaluate(() => location.protocol), "file:");

        // Keys, a click and a button edit the chart; Save downloads what the desktop writes.
        const events = ["key 90", "key 88", "key 40", "key 67", "mouse 5 left 131", "lengthen"];
        for (const key of ["KeyZ", "KeyX", "ArrowDown", "KeyC"]) await editor.press(key);
        await editor.clickRow(5, 131);
        await editor.click("cmdNextM");
        await editor.command("cmdSave");
        const saved = await takeDownload(launched.downloads, "chart.txt");
        assert.deepEqual(saved, replayNatively(events).chart);

        // Open of a chart with Japanese texts shows them; HTML downloads the desktop's page.
        const made = replayNatively(["song 髙橋の歌", "character ｷｬﾗ", "part ①②", "key 86", "key 66", "lengthen", "lengthen"]);
        const chart = path.join(folder, "髙橋の歌.txt");
        fs.writeFileSync(chart, made.chart);
        await editor.openThroughInput(chart);
        await editor.waitForTexts();
        assert.deepEqual(await editor.texts(), ["髙橋の歌", "ｷｬﾗ", "①②"]);
        assert.deepEqual((await editor.readScreen()).steps.slice(0, 3), [4, 0, 0]);
        await editor.command("cmdHTML");
        assert.deepEqual(await takeDownload(launched.downloads, "髙橋の歌.html"), made.page);

        // A page from disk keeps no service worker.
        assert.equal(await editor.page.evaluate(() => navigator.serviceWorker?.controller ?? null), null);
        assert.deepEqual(editor.errors, []);
        await editor.close();
    });
});
