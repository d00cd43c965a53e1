// The page's binding to the core: the names the page takes from the core, where a misspelt
// one is an error rather than undefined, and the layout the core gives.
import assert from "node:assert/strict";
import {describe, test} from "node:test";
import {EditorPage, kPageRows, rowTop} from "./support/editor.mjs";
import {useBrowserAndSite} from "./support/session.mjs";

const session = useBrowserAndSite();

describe("the core's binding", () => {
    test("names the core does not give are errors, and a file command is one of the core's", async () => {
        const editor = await EditorPage.open(session.browser, session.site.url);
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
                names: [core.changed, core.fileCommands, core.filters, core.layout].map((values) => Object.keys(values).sort()),
                misspeltCommand: failure(() => core.fileCommands.sav),
                misspeltChange: failure(() => core.changed.pages),
                misspeltFilter: failure(() => core.filters.textFiles),
                notACommand: failure(() => core.fileFailure(7, "a.txt", gone)),
                aCommandByItsName: failure(() => core.fileFailure("save", "a.txt", gone)),
                save: core.fileFailure(core.fileCommands.save, "a.txt", gone).message,
                rowTops: [...core.layout.rowTops],
            };
        });
        assert.deepEqual(answers.names.slice(0, 3), [
            ["maxMeasure", "nowMeasure", "page"],
            ["export", "open", "save"],
            ["htmlFile", "textFile"],
        ]);
        assert.match(answers.misspeltCommand, /no file command named "sav"/);
        assert.match(answers.misspeltChange, /no change named "pages"/);
        assert.match(answers.misspeltFilter, /no filter list named "textFiles"/);
        assert.match(answers.notACommand, /refused the call/);
        assert.match(answers.aCommandByItsName, /not a file command: save/);
        assert.equal(answers.save, "Cannot save the chart to a.txt\n\ncannot write the file: no such file or folder");
        assert.deepEqual(
            answers.rowTops,
            Array.from({length: kPageRows}, (_, row) => rowTop(row)),
            "the desktop window's rows",
        );
        assert.deepEqual(editor.errors, []);
        await editor.close();
    });
});
