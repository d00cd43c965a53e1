// The site served as a static host serves it, on 127.0.0.1 at `port` (by default one of its
// own); it can be stopped, to show what the page does without a network.
import fs from "node:fs/promises";
import http from "node:http";
import path from "node:path";

const kTypes = {
    ".html": "text/html; charset=utf-8",
    ".mjs": "text/javascript",
    ".js": "text/javascript",
    ".wasm": "application/wasm",
    ".css": "text/css",
    ".bmp": "image/bmp",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".webmanifest": "application/manifest+json",
};

export async function serveSite(folder, port = 0) {
    const root = path.resolve(folder);
    const server = http.createServer(async (request, response) => {
        let file = decodeURIComponent(new URL(request.url, "http://host").pathname);
        if (file.endsWith("/")) file += "index.html";
        const local = path.join(root, path.normalize(file));
        if (!local.startsWith(root)) {
            response.writeHead(403).end();
            return;
        }
        try {
            const bytes = await fs.readFile(local);
            response.writeHead(200, {"content-type": kTypes[path.extname(local)] ?? "application/octet-stream"});
            response.end(bytes);
        } catch {
            response.writeHead(404).end();
        }
    });
    await new Promise((resolve) => server.listen(port, "127.0.0.1", resolve));
    return {
        url: `http://127.0.0.1:${server.address().port}/`,
        async stop() {
            server.closeAllConnections();
            await new Promise((resolve) => server.close(resolve));
        },
    };
}
