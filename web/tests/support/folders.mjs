import fs from "node:fs";
import os from "node:os";
import path from "node:path";

// A new folder in the system's temporary folder, removed when the test `t` ends, whether it
// passed or failed.
export function temporaryFolder(t, prefix) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), `quorl-${prefix}-`));
    t.after(() => fs.rmSync(folder, {recursive: true, force: true}));
    return folder;
}
