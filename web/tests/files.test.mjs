// Open, Save and HTML as a browser without file pickers offers them (Firefox, Safari): an
// <input type=file> and downloads. The files are the desktop's, byte for byte, and a file
// the desktop refuses is refused with the desktop's words.
import assert from "node:assert/strict";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {after, describe, test} from "node:test";
import {takeDownload} from "./support/browser.mjs";
import {EditorPage} from "./support/editor.mjs";
import {replayNatively} from "./support/native.mjs";
import {useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();
const folder = fs.mkdtempSync(path.join(os.tmpdir(), "quorl-files-"));
after(() => fs.rmSync(folder, {recursive: true, force: true}));
const write = (name, bytes) => {
    const file = path.join(folder, name);
    fs.writeFileSync(file, bytes);
    return file;
};

// A chart of the desktop's making, the texts in Japanese, then given a step of 7 (which only a
// file can hold) and opened by the desktop: what the page must show and write.
const made = replayNatively(["song 髙橋の歌", "character ｷｬﾗ", "part ①②", "key 90", "key 88", "mouse 20 left 131", "lengthen"]);
const kChart = write("髙橋の歌.txt", Buffer.from(made.chart.toString("latin1").replace("\r\n1200", "\r\n1270"), "latin1"));
const desktop = replayNatively([`open ${kChart}`]);

describe("files", () => {
    test("the chart's texts are Shift_JIS as the desktop writes them", () => {
        const lines = new TextDecoder("shift_jis").decode(fs.readFileSync(kChart)).split("\r\n");
        assert.deepEqual(lines.slice(0, 3), ["髙橋の歌", "ｷｬﾗ", "①②"]);
        assert.equal(lines[4], "1270000000000000");
    });

    test("Open shows the chart and its texts; Save and HTML give the desktop's bytes under the chart's name", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.openThroughInput(kChart);
        await editor.waitForTexts();
        assert.deepEqual(await editor.texts(), ["髙橋の歌", "ｷｬﾗ", "①②"]);
        assert.deepEqual(await editor.counters(), {now: 1, max: 5});
        const {steps} = await editor.readScreen();
        assert.deepEqual(steps.slice(0, 4), [1, 2, "unknown", 0]);
        assert.equal(steps[20], 4);

        await editor.click("cmdSave");
        assert.deepEqual(await takeDownload(session.downloads, "髙橋の歌.txt"), desktop.chart);
        await editor.click("cmdHTML");
        assert.deepEqual(await takeDownload(session.downloads, "髙橋の歌.html"), desktop.page);
        // The dialog now remembers the page's name, but a chart is never downloaded as a page.
        await editor.click("cmdSave");
        assert.deepEqual(await takeDownload(session.downloads, "髙橋の歌.txt"), desktop.chart);
        assert.deepEqual(editor.errors, []);
        await editor.close();
    });

    const kShortLine = write("short.txt", "Song\r\nChara\r\nPart\r\n2\r\n1234000000000000\r\n12340000\r\n");
    for (const {languages, words} of [
        {
            languages: ["ja-JP", "ja"],
            words: [/^譜面「short\.txt」を開けませんでした。\n\n/, /^6 行目: 小節の行には数字が 16 桁必要ですが、この行は 8 桁です。$/m],
        },
        {
            languages: ["en-GB", "ja"],
            words: [/^Cannot open the chart short\.txt\n\n/, /^Line 6: a measure line needs 16 digits, this one has 8$/m],
        },
    ]) {
        test(`a short measure line is refused in the language of ${languages[0]}, and the chart stays`, async () => {
            const editor = await EditorPage.open(session.browser, session.site.url, {languages});
            await editor.press("KeyZ");
            await editor.openThroughInput(kShortLine);
            await editor.waitForMessage();
            const message = await editor.message();
            for (const word of words) assert.match(message, word);
            await editor.dismissMessage();
            assert.equal(await editor.focusedId(), "page");
            assert.deepEqual((await editor.readScreen()).steps.slice(0, 2), [1, 0]);
            assert.deepEqual(await editor.texts(), ["", "", ""]);
            await editor.close();
        });
    }

    test("a chart saved as UTF-8 is refused with a way to mend it on any system", async () => {
        const utf8 = write("utf8.txt", Buffer.from("髙橋\r\nｷｬﾗ\r\n①\r\n2\r\n1234000000000000\r\n0000000000000000\r\n", "utf8"));
        const editor = await EditorPage.open(session.browser, session.site.url, {languages: ["ja"]});
        await editor.openThroughInput(utf8);
        await editor.waitForMessage();
        assert.match(
            await editor.message(),
            /^譜面「utf8\.txt」を開けませんでした。[^]*テキストエディターで開き、文字コード「Shift_JIS」で保存し直してください/,
        );
        await editor.close();
    });

    // "ああ" saved as UTF-8 reads as Shift_JIS too, as 縺ゅ≠: the page shows the texts, then
    // warns in the window's words; the same chart in Shift_JIS opens without a word.
    const kTextsSavedAsUtf8 = write("ああ.txt", Buffer.from("ああ\r\nChara\r\nPart\r\n2\r\n1234000000000000\r\n", "utf8"));
    const kShiftJisChart = write("sjis.txt", Buffer.concat([Buffer.from([0x82, 0xa0, 0x82, 0xa0]), Buffer.from("\r\nC\r\nP\r\n2\r\n")]));
    for (const {languages, warning} of [
        {
            languages: ["ja"],
            warning: /^譜面「ああ\.txt」を開きました。\n\n曲名・キャラ・パートは Shift_JIS として読めましたが、UTF-8 のようです。/,
        },
        {
            languages: ["en"],
            warning: /^The chart ああ\.txt was opened\.\n\nthe song title, character and part read as Shift_JIS but look like UTF-8/,
        },
    ]) {
        test(`texts saved as UTF-8 are shown, then warned of in the language of ${languages[0]}`, async () => {
            const editor = await EditorPage.open(session.browser, session.site.url, {languages});
            await editor.openThroughInput(kTextsSavedAsUtf8);
            await editor.waitForMessage();
            assert.match(await editor.message(), warning);
            assert.deepEqual(await editor.texts(), ["縺ゅ≠", "Chara", "Part"], "the texts stand in the boxes behind the warning");
            await editor.dismissMessage();
            assert.equal(await editor.focusedId(), "page");
            assert.deepEqual((await editor.readScreen()).steps.slice(0, 4), [1, 2, 3, 4]);

            await editor.openThroughInput(kShiftJisChart);
            await editor.page.waitForFunction(() => document.getElementById("txtSong").value === "ああ");
            await editor.waitForThePage();
            assert.equal(await editor.message(), null);
            assert.deepEqual(editor.errors, []);
            await editor.close();
        });
    }

    // Any text the chart file's reader takes crosses to the page and back unchanged, U+0000
    // and a leading U+FEFF (Shift_JIS cannot hold it, so it comes only from the boxes) among
    // them.
    test("texts cross between the page and the core unchanged", async () => {
        const chart = write("nul.txt", Buffer.from("a\0b\r\n\0\r\n \0 \r\n 2 \r\n1234000000000000\r\n", "latin1"));
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.openThroughInput(chart);
        await editor.waitForTexts();
        assert.deepEqual(await editor.texts(), ["a\0b", "\0", " \0 "]);
        await editor.click("cmdSave");
        assert.deepEqual(await takeDownload(session.downloads, "nul.txt"), replayNatively([`open ${chart}`]).chart);

        await editor.page.$eval("#txtPart", (box) => (box.value = "\uFEFFパート"));
        await editor.click("cmdSave");
        await editor.waitForMessage();
        assert.match(await editor.message(), /^Cannot save the chart to nul\.txt\n\nthe part holds the character U\+FEFF/);
        await editor.close();
    });

    test("a file over 16 MiB is refused before it is read", async () => {
        const large = path.join(folder, "large.txt");
        fs.writeFileSync(large, Buffer.alloc(17 * 1024 * 1024, "0"));
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.openThroughInput(large);
        await editor.waitForMessage();
        assert.match(
            await editor.message(),
            /^Cannot open the chart large\.txt\n\nthe file holds 17825792 bytes, more than the 16777216 \(16 MiB\)/,
        );
        await editor.dismissMessage();
        assert.deepEqual(await editor.counters(), {now: 1, max: 3});
        await editor.close();
    });

    test("texts a chart file cannot hold are reported, and nothing is downloaded", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.typeInto("txtSong", "歌🎵");
        await editor.click("cmdSave");
        await editor.waitForMessage();
        assert.match(await editor.message(), /^Cannot save the chart to chart\.txt[^]*U\+1F3B5/);
        await editor.dismissMessage();
        // The page still exports (its texts are HTML's), and only that file arrives.
        await editor.click("cmdHTML");
        await takeDownload(session.downloads, "chart.html");
        assert.deepEqual(fs.readdirSync(session.downloads), []);
        await editor.close();
    });

    test("a cancelled Open changes nothing, and the next Save keeps the chart's name", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
        await editor.openThroughInput(kChart);
        await editor.waitForTexts();
        await editor.openThroughInput(null);
        await editor.waitForThePage();
        await editor.press("KeyB");
        await editor.click("cmdSave");
        const saved = new TextDecoder("shift_jis").decode(await takeDownload(session.downloads, "髙橋の歌.txt"));
        assert.equal(saved.split("\r\n")[4], "0270000000000000");
        await editor.close();
    });
});
