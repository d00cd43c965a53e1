// The file commands' dialog as a browser offers it: the system's pickers where the browser has
// them (Chromium, Edge), an <input type=file> and downloads elsewhere (Firefox, Safari). As
// the window's one dialog, it keeps one file name between commands: the name it offers next,
// the name of the last file chosen; a command that gives up leaves it as it was.

// The core's file types ([{description, extensions}]) as the pickers take them.
export function pickerTypes(types) {
    return types.map(({description, extensions}) => ({description, accept: {"application/octet-stream": extensions}}));
}

// A file command that the browser failed: `cause` is what it threw (a DOMException as a rule),
// `fileName` the name of the file it failed on, "" when the picker itself failed before a
// file was chosen.
export class FileFailure extends Error {
    constructor(cause, fileName) {
        super(cause?.message ?? String(cause), {cause});
        this.fileName = fileName;
    }
}

// What the user chose, or nothing when the dialog was cancelled.
export class CommonDialog {
    // `input`: the <input type=file> of browsers without an open picker. A file chosen there
    // after its Open has given up (Firefox under a driver reports Cancel before the choice) is
    // handed to `onLateChoice`.
    constructor(input) {
        this.fileName = "";
        this.input = input;
        this.waiting = null; // the Open waiting for the input's answer
        this.onLateChoice = null;
        input.addEventListener("change", () => {
            const file = input.files?.[0] ?? null;
            input.value = "";
            this.answerOpen(file);
        });
        input.addEventListener("cancel", () => this.answerOpen(null));
    }

    answerOpen(file) {
        const waiting = this.waiting;
        this.waiting = null;
        if (waiting) waiting(file);
        else if (file && this.onLateChoice) this.onLateChoice(file);
    }

    get hasSavePicker() {
        return typeof window.showSaveFilePicker === "function";
    }

    // Open: a File, or null when cancelled; a FileFailure when the browser fails. The caller
    // keeps the file's name once it has read the file.
    async showOpen(types) {
        if (typeof window.showOpenFilePicker === "function") {
            let handle;
            try {
                [handle] = await window.showOpenFilePicker({types: pickerTypes(types), excludeAcceptAllOption: false});
            } catch (error) {
                if (error.name === "AbortError") return null;
                throw new FileFailure(error, "");
            }
            try {
                return await handle.getFile();
            } catch (error) {
                throw new FileFailure(error, handle.name);
            }
        }
        return new Promise((resolve) => {
            this.waiting = resolve;
            this.input.click();
        });
    }

    // Save: writes `bytes` where the user chooses, offering the dialog's file name. Gives
    // whether it was written; false when the user cancelled; a FileFailure when the browser
    // fails. Without a save picker the file is downloaded as `downloadName`.
    async showSaveAndWrite(types, bytes, downloadName) {
        if (this.hasSavePicker) {
            let handle;
            try {
                const options = {types: pickerTypes(types), excludeAcceptAllOption: false};
                if (this.fileName) options.suggestedName = this.fileName;
                handle = await window.showSaveFilePicker(options);
            } catch (error) {
                if (error.name === "AbortError") return false;
                throw new FileFailure(error, "");
            }
            try {
                const writable = await handle.createWritable();
                await writable.write(bytes);
                await writable.close();
            } catch (error) {
                throw new FileFailure(error, handle.name);
            }
            this.fileName = handle.name;
            return true;
        }
        try {
            download(downloadName, bytes);
        } catch (error) {
            throw new FileFailure(error, downloadName);
        }
        this.fileName = downloadName;
        return true;
    }
}

// Hands `bytes` to the browser as a download named `name`.
export function download(name, bytes) {
    const url = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
    const link = document.createElement("a");
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
}
