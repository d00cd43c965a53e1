// The editor's page: each event goes to one of the core's rules, then the page shows what the
// rule says changed. As in the desktop window, the keys edit the chart while neither a text
// box nor a button holds the focus, and every button hands the focus back to the page.
import {PageAccessibility} from "./accessibility.mjs";
import {startCore} from "./core.mjs";
import {CommonDialog, FileFailure} from "./files.mjs";
import {PageView, loadPictures} from "./page.mjs";

const $ = (id) => document.getElementById(id);

class Editor {
    constructor(core) {
        this.core = core;
        this.page = $("page");
        this.canvas = $("pageCanvas");
        this.view = new PageView(this.canvas, () => loadPictures(core), core.layout);
        this.accessibility = new PageAccessibility(this.page, core);
        this.dialog = new CommonDialog($("openInput"));
        this.messageBox = $("messageBox");
        // The picture that shows the page, over the canvas, until the page first changes: the
        // canvas is first drawn then, as the start shows nothing the picture does not.
        this.firstPage = $("firstPage");
        this.busy = false; // a file command is waiting for the user or the browser
    }

    start() {
        document.documentElement.lang = this.core.language;
        this.keepCanvasSharp();
        this.listen();
        this.show({nowMeasure: true, maxMeasure: true, page: true}, {drawn: true});
        this.backToTheChart();
        $("client").removeAttribute("aria-busy");
        performance.mark("quorl-first-page"); // start-up's end, for the benchmark
        // The pictures in the first idle moment after the start, so that the first change
        // waits for them only when it comes at once.
        const prepare = () => this.view.preparePictures();
        if ("requestIdleCallback" in window) requestIdleCallback(prepare);
        else setTimeout(prepare, 50);
    }

    // The counters and the page that `changed` (what a rule changed) names; `drawn`: whether
    // the screen shows them already (the page's HTML does at the start).
    show(changed, {drawn = false} = {}) {
        if (changed.nowMeasure) $("lblNow").textContent = String(this.core.nowMeasure() + 1);
        if (changed.maxMeasure) $("lblMax").textContent = String(this.core.maxMeasure() + 1);
        if (changed.page && !drawn) {
            const steps = this.core.layout.rowTops.map((_, row) => this.core.rowStep(row));
            this.view.draw({steps, cursorRow: this.core.cursorRow()});
            // The canvas takes over from the first page's picture with the first change, in one
            // go: at scales such as 150 % it places some row edges a device pixel away from where
            // the browser's scaling of the picture puts them.
            if (this.firstPage) {
                this.firstPage.remove();
                this.firstPage = null;
                this.canvas.classList.remove("underFirstPage");
            }
        }
        this.accessibility.show(changed);
    }

    showEverything() {
        this.show({nowMeasure: true, maxMeasure: true, page: true});
    }

    // The keys are the chart's while the page, and no text box, button or message, has the
    // focus (clicking the window's background leaves it with the page too).
    keysEditTheChart() {
        if (this.busy || this.messageBox.open) return false;
        const focused = document.activeElement;
        return !(focused instanceof HTMLInputElement || focused instanceof HTMLButtonElement);
    }

    backToTheChart() {
        this.page.focus({preventScroll: true});
    }

    listen() {
        // Before any control sees the key, as the desktop's key preview; a key outside the
        // table goes on to the browser untouched (Tab, F5, Ctrl+R, Ctrl+W ...).
        window.addEventListener(
            "keydown",
            (event) => {
                if (!this.keysEditTheChart()) return;
                const pressed = this.core.pressKey(event);
                if (!pressed.command) return;
                event.preventDefault();
                this.show(pressed.changed);
            },
            {capture: true},
        );

        // On the page, which is the canvas's size: the canvas lies hidden under the first page's
        // picture until the page first changes, and a hidden element takes no clicks.
        this.page.addEventListener("mousedown", (event) => {
            event.preventDefault(); // no middle-button scrolling, no text selection
            this.backToTheChart();
            const box = this.canvas.getBoundingClientRect();
            const {columnWidth, clientHeight, rowLeft} = this.core.layout;
            const x = (event.clientX - box.left) * (columnWidth / box.width);
            const y = (event.clientY - box.top) * (clientHeight / box.height);
            const row = this.view.rowAt(x, y);
            if (row >= 0) this.show(this.core.pressMouse(row, event.button, x - rowLeft));
        });
        // The right button clears a step, the side buttons act as the left one: neither the
        // context menu nor the browser's Back and Forward.
        this.page.addEventListener("contextmenu", (event) => event.preventDefault());
        this.page.addEventListener("mouseup", (event) => event.button > 2 && event.preventDefault());

        const buttons = {
            cmdBack: () => this.core.previousPage(),
            cmdNext: () => this.core.nextPage(),
            cmdBackM: () => this.core.shorten(),
            cmdNextM: () => this.core.lengthen(),
        };
        for (const [id, rule] of Object.entries(buttons)) {
            // The focus first, so that what a screen reader is told ends with the cursor row.
            $(id).addEventListener("click", () => {
                this.backToTheChart();
                this.show(rule());
            });
        }
        const {open, save, export: exportPage} = this.core.fileCommands;
        $("cmdOpen").addEventListener("click", () => this.fileCommand(open, () => this.open()));
        $("cmdSave").addEventListener("click", () => this.fileCommand(save, () => this.save()));
        $("cmdHTML").addEventListener("click", () => this.fileCommand(exportPage, () => this.exportPage()));
        this.messageBox.addEventListener("close", () => this.backToTheChart());
        // The on-screen keyboard takes the bottom of the screen: the text box typed into stays
        // in sight above it.
        window.visualViewport?.addEventListener("resize", () => {
            const focused = document.activeElement;
            if (focused instanceof HTMLInputElement) focused.scrollIntoView({block: "nearest", inline: "nearest"});
        });
        this.dialog.onLateChoice = (file) => this.fileCommand(open, () => this.read(file));
    }

    // One file command at a time; the page has the keys again once it is over. What the
    // browser fails (a FileFailure) is reported as the failure of `command`, one of the
    // core's fileCommands.
    async fileCommand(command, run) {
        if (this.busy) return;
        this.busy = true;
        $("client").setAttribute("aria-busy", "true");
        this.backToTheChart();
        try {
            await run();
        } catch (error) {
            if (!(error instanceof FileFailure)) throw error;
            this.report(this.core.fileFailure(command, error.fileName, error.cause).message);
        } finally {
            this.busy = false;
            $("client").removeAttribute("aria-busy");
            if (!this.messageBox.open) this.backToTheChart();
        }
    }

    texts() {
        return {song: $("txtSong").value, character: $("txtChara").value, part: $("txtPart").value};
    }

    showTexts(texts) {
        $("txtSong").value = texts.song;
        $("txtChara").value = texts.character;
        $("txtPart").value = texts.part;
    }

    report(message) {
        $("messageText").textContent = message;
        this.messageBox.showModal();
    }

    // Open: the chosen file's bytes through the chart reader, which takes them or says why
    // not; a refused or unreadable file leaves the chart and the dialog's name as they were.
    async open() {
        const file = await this.dialog.showOpen(this.core.filters.textFile);
        if (file) await this.read(file);
    }

    async read(file) {
        const tooLarge = this.core.refuseIfTooLarge(file.name, file.size);
        if (!tooLarge.ok) return this.report(tooLarge.message);
        let bytes;
        try {
            bytes = new Uint8Array(await file.arrayBuffer());
        } catch (error) {
            throw new FileFailure(error, file.name);
        }
        const read = this.core.open(file.name, bytes);
        if (!read.ok) return this.report(read.message);
        this.dialog.fileName = file.name;
        this.showEverything();
        this.showTexts(read.texts);
        // Said over the texts as they read, so that the user sees what the warning speaks of.
        if (read.warning) this.report(read.warning);
    }

    // Save offers the dialog's name, HTML an empty one. The file's bytes are made before the
    // dialog, so that texts a chart file cannot hold are reported before a file is chosen
    // (a save picker makes the chosen file at once); a finished write keeps the file's name.
    // A download, which shows no dialog, takes the name the core gives it.
    async save() {
        const name = this.dialog.fileName;
        await this.write(this.core.filters.textFile, this.core.save(name, this.texts()), name);
    }

    async exportPage() {
        await this.write(this.core.filters.htmlFile, this.core.exportPage(this.dialog.fileName, this.texts()), "");
    }

    // A failed write leaves the dialog's name as it was.
    async write(filter, file, offered) {
        if (!file.ok) return this.report(file.message);
        const kept = this.dialog.fileName;
        this.dialog.fileName = offered;
        let written = false;
        try {
            written = await this.dialog.showSaveAndWrite(filter, file.bytes, file.downloadName);
        } finally {
            if (!written) this.dialog.fileName = kept;
        }
    }

    // A pixel of the canvas for each of the screen's, at any zoom and pixel ratio, so that
    // the tiles meet without seams.
    keepCanvasSharp() {
        const observer = new ResizeObserver(([entry]) => {
            const exact = entry.devicePixelContentBoxSize?.[0];
            const ratio = window.devicePixelRatio;
            const width = exact ? exact.inlineSize : Math.round(entry.contentRect.width * ratio);
            const height = exact ? exact.blockSize : Math.round(entry.contentRect.height * ratio);
            this.view.resize(width, height);
        });
        try {
            observer.observe(this.canvas, {box: "device-pixel-content-box"});
        } catch {
            observer.observe(this.canvas);
        }
    }
}

// After the frame that the browser draws next, and has shown by then.
const afterTheNextFrame = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));

async function main() {
    // The page's own HTML, CSS and first page are on the screen before the core starts, as a
    // static page's would be.
    await afterTheNextFrame();
    const core = await startCore(navigator.languages ?? [navigator.language]);
    performance.mark("quorl-core-ready"); // for the benchmark
    const editor = new Editor(core);
    editor.start();
    // Kept for offline use once the page runs, so that the worker's downloads never compete
    // with the start; a page opened from disk has no worker.
    if ("serviceWorker" in navigator && window.isSecureContext && location.protocol !== "file:")
        navigator.serviceWorker.register("sw.js").catch(() => {});
}

// Without its core (a browser without WebAssembly, or one whose policy refuses it) there is
// no editor, and no catalogue to say so from: both languages, and the browser's own reason.
main().catch((error) => {
    $("messageText").textContent = `QuorltoHTML を起動できませんでした。\nQuorltoHTML could not start.\n\n${error}`;
    $("messageBox").showModal();
});
