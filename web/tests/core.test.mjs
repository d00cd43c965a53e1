// The page's binding to the core: the names the page takes from the core, where a misspelt
// one is an error rather than undefined, the layout the core gives, and the pictures it
// draws. The binding's module is imported from the page as its modules (build-web/web/modules/,
// which runs as the site does).
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import {after, before, describe, test} from "node:test";
import {decodeBmp} from "./support/bmp.mjs";
import {EditorPage, kPageRows, rowTop} from "./support/editor.mjs";
import {serveSite} from "./support/server.mjs";
import {kModuleFolder, kPictureFolder, useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();
let modules;
before(async () => {
    modules = await serveSite(kModuleFolder);
});
after(async () => {
    await modules?.stop();
});

describe("the core's binding", () => {
    test("names the core does not give are errors, and a file command is one of the core's", async () => {
        const editor = await EditorPage.open(session.browser, modules.url);
        const answers = await editor.page.evaluate(async () => {
            const {startCore} = await import("./core.mjs");
            const core = await startCore(["en"]);
            const failure = (call) => {
                try {
                    call();
                    return "no error";
                } catch (error) {
                    return error.message;
                }
            };
            const gone = new DOMException("The file is gone.", "NotFoundError");
            return {
                names: [core.fileCommands, core.filters, core.layout].map((values) => Object.keys(values).sort()),
                misspeltCommand: failure(() => core.fileCommands.sav),
                misspeltLayout: failure(() => core.layout.rowTop),
                misspeltFilter: failure(() => core.filters.textFiles),
                notACommand: failure(() => core.fileFailure(7, "a.txt", gone)),
                aCommandByItsName: failure(() => core.fileFailure("save", "a.txt", gone)),
                save: core.fileFailure(core.fileCommands.save, "a.txt", gone).message,
                rowTops: [...core.layout.rowTops],
                pickerTypes: [core.filters.textFile, core.filters.htmlFile],
            };
        });
        assert.deepEqual(answers.names.slice(0, 2), [
            ["export", "open", "save"],
            ["htmlFile", "textFile"],
        ]);
        assert.match(answers.misspeltCommand, /no file command named "sav"/);
        assert.match(answers.misspeltLayout, /no layout value named "rowTop"/);
        assert.match(answers.misspeltFilter, /no filter list named "textFiles"/);
        assert.match(answers.notACommand, /refused the call/);
        assert.match(answers.aCommandByItsName, /not a file command: save/);
        assert.equal(answers.save, "Cannot save the chart to a.txt\n\ncannot write the file: no such file or folder");
        assert.deepEqual(
            answers.rowTops,
            Array.from({length: kPageRows}, (_, row) => rowTop(row)),
            "the desktop window's rows",
        );
        assert.deepEqual(answers.pickerTypes, [
            [{description: "テキストファイル(*.txt)", extensions: [".txt"]}],
            [{description: "HTMLファイル(*.html;*.html)", extensions: [".html", ".htm"]}],
        ]);
        assert.deepEqual(editor.errors, []);
        await editor.close();
    });

    test("the core draws the pictures the desktop's generator draws, pixel for pixel", async () => {
        const editor = await EditorPage.open(session.browser, modules.url);
        const drawn = await editor.page.evaluate(async () => {
            const {startCore} = await import("./core.mjs");
            const {tiles, unknown, bar} = (await startCore(["en"])).pictures();
            return [...tiles, unknown, bar].map((image) => ({width: image.width, height: image.height, data: [...image.data]}));
        });
        const names = ["0", "1", "2", "3", "4", "unknown", "bar"];
        assert.equal(drawn.length, names.length);
        names.forEach((name, i) => {
            const file = decodeBmp(fs.readFileSync(path.join(kPictureFolder, `${name}.bmp`)));
            const {width, height, data} = drawn[i];
            assert.deepEqual([width, height], [file.width, file.height], name);
            const differing = [];
            for (let y = 0; y < height; ++y) {
                for (let x = 0; x < width; ++x) {
                    const at = (y * width + x) * 4;
                    const rgb = (data[at] << 16) | (data[at + 1] << 8) | data[at + 2];
                    if (rgb !== file.at(x, y) || data[at + 3] !== 255) differing.push(`(${x}, ${y})`);
                }
            }
            assert.deepEqual(differing.slice(0, 5), [], `${name}: ${differing.length} pixels differ`);
        });
        await editor.close();
    });
});
