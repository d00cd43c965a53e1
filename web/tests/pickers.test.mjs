// The system's file pickers where the browser has them (Chromium, Edge). No driver answers
// Chromium's pickers, so the page meets stand-ins that hand it real files of the origin's
// private file system; what it asks the pickers for and writes through them is the desktop's.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {isChromium, takeDownload} from "./support/browser.mjs";
import {EditorPage} from "./support/editor.mjs";
import {replayNatively} from "./support/native.mjs";
import {useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();

const kTextTypes = [{description: "テキストファイル(*.txt)", accept: {"application/octet-stream": [".txt"]}}];
const kHtmlTypes = [{description: "HTMLファイル(*.html;*.html)", accept: {"application/octet-stream": [".html", ".htm"]}}];
const made = replayNatively(["song ｷｬﾗの歌", "part 髙", "key 90", "key 98", "mouse 1 left 100", "key 40", "key 86"]);

describe("pickers", {skip: !isChromium && "Firefox has no file pickers: its page downloads (files.test.mjs)"}, () => {
    test("Open, Save and HTML through the pickers: the filter lists, the remembered name and the desktop's bytes", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url, {pickers: "stand-ins"});
        await editor.answerPickerWith("ｷｬﾗの歌.txt", made.chart);
        await editor.command("cmdOpen");
        assert.deepEqual(await editor.texts(), ["ｷｬﾗの歌", "", "髙"]);
        await editor.answerPickerWith("saved.txt");
        await editor.command("cmdSave");
        await editor.answerPickerWith("page.html");
        await editor.command("cmdHTML");
        await editor.answerPickerWith(null);
        await editor.command("cmdSave");
        assert.deepEqual(await editor.pickerCalls(), [
            {kind: "open", options: {types: kTextTypes, excludeAcceptAllOption: false}},
            {kind: "save", options: {types: kTextTypes, excludeAcceptAllOption: false, suggestedName: "ｷｬﾗの歌.txt"}},
            {kind: "save", options: {types: kHtmlTypes, excludeAcceptAllOption: false}},
            // As in the desktop's one dialog, Save offers the name of the last file written.
            {kind: "save", options: {types: kTextTypes, excludeAcceptAllOption: false, suggestedName: "page.html"}},
        ]);
        assert.deepEqual(await editor.privateFile("saved.txt"), made.chart);
        assert.deepEqual(await editor.privateFile("page.html"), made.page);
        assert.deepEqual(editor.errors, []);
        await editor.close();
    });

    test("a cancelled picker writes nothing and keeps the name; a refused write is reported", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url, {pickers: "stand-ins"});
        await editor.answerPickerWith("first.txt");
        await editor.command("cmdSave");
        await editor.answerPickerWith(null);
        await editor.command("cmdHTML");
        await editor.command("cmdSave");
        const offered = (await editor.pickerCalls()).map((call) => call.options.suggestedName);
        assert.deepEqual(offered, [undefined, undefined, "first.txt"]);

        // A name the private file system holds as a folder: the picker refuses it, and no
        // file was chosen.
        await editor.page.evaluate(async () => (await navigator.storage.getDirectory()).getDirectoryHandle("folder", {create: true}));
        await editor.answerPickerWith("folder");
        await editor.command("cmdSave");
        assert.match(await editor.message(), /^Cannot save the chart\n\n./);
        await editor.dismissMessage();
        await editor.answerPickerWith(null);
        await editor.command("cmdSave");
        assert.equal((await editor.pickerCalls()).at(-1).options.suggestedName, "first.txt");
        assert.deepEqual(editor.errors, []);
        await editor.close();
    });

    // A picker that fails names no file, as none was chosen; a reason the program has words
    // for is said in them, and another one in the browser's words (which are English) only
    // where the page speaks English.
    for (const {languages, pickerFailed, readFailed, saveFailed} of [
        {
            languages: ["en"],
            pickerFailed: "Cannot open a chart\n\ncannot read the file: permission denied",
            readFailed: "Cannot open the chart broken.txt\n\ncannot read the file: The file could not be read (NotReadableError).",
            saveFailed: "Cannot save the chart\n\ncannot write the file: the disk is full",
        },
        {
            languages: ["ja"],
            pickerFailed: /^譜面を開けませんでした。\n\n[^A-Za-z]+$/,
            readFailed: /^譜面「broken\.txt」を開けませんでした。\n\n[^A-Za-z]*ブラウザーのエラー NotReadableError が起きました[^A-Za-z]*$/,
            saveFailed: /^譜面を保存できませんでした。\n\n[^A-Za-z]+$/,
        },
    ]) {
        test(`the browser's failures are told in the language of ${languages[0]}`, async () => {
            const editor = await EditorPage.open(session.browser, session.site.url, {languages, pickers: "stand-ins"});
            const expect = async (button, answer, message) => {
                await editor.answerPickerWith(answer);
                await editor.command(button);
                const said = await editor.message();
                if (typeof message === "string") assert.equal(said, message);
                else assert.match(said, message);
                await editor.dismissMessage();
            };
            await expect("cmdOpen", {pickerFails: "SecurityError"}, pickerFailed);
            await expect("cmdOpen", {readFails: "NotReadableError", file: "broken.txt"}, readFailed);
            await expect("cmdSave", {pickerFails: "QuotaExceededError"}, saveFailed);
            assert.deepEqual(await editor.counters(), {now: 1, max: 3});
            assert.deepEqual(editor.errors, []);
            await editor.close();
        });
    }
});

describe("no pickers", {skip: isChromium && "Chromium has them (above)"}, () => {
    test("the browser offers no pickers, and Save downloads", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url, {pickers: "browser"});
        assert.deepEqual(await editor.page.evaluate(() => [typeof window.showOpenFilePicker, typeof window.showSaveFilePicker]), [
            "undefined",
            "undefined",
        ]);
        await editor.press("KeyX");
        await editor.command("cmdSave");
        assert.deepEqual(await takeDownload(session.downloads, "chart.txt"), replayNatively(["key 88"]).chart);
        await editor.close();
    });
});
