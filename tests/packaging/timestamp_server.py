#!/usr/bin/python3
"""An RFC 3161 timestamp authority on 127.0.0.1, for signing checks without the network.

Answers each POSTed TimeStampReq with openssl ts -reply, signed with the key and certificate
given. Prints the port it listens on, then serves until killed. --fail N answers the first N
requests with 503, as a busy public server would.

    timestamp_server.py FOLDER [--fail N]

FOLDER holds tsa.cnf, tsa.key and tsa.pem (made by scripts/check-signing).
"""
import argparse
import http.server
import pathlib
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder", type=pathlib.Path)
    parser.add_argument("--fail", type=int, default=0)
    arguments = parser.parse_args()
    folder = arguments.folder.resolve()
    failures_left = [arguments.fail]

    class Authority(http.server.BaseHTTPRequestHandler):
        def do_POST(self):
            query = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            if failures_left[0] > 0:
                failures_left[0] -= 1
                try:
                    self.send_error(503, "busy")
                except (BrokenPipeError, ConnectionResetError):
                    # The signer hangs up once it has read the status, before the body.
                    pass
                return
            with tempfile.TemporaryDirectory() as scratch:
                query_file = pathlib.Path(scratch, "query.tsq")
                reply_file = pathlib.Path(scratch, "reply.tsr")
                query_file.write_bytes(query)
                answer = subprocess.run(
                    ["openssl", "ts", "-reply", "-config", str(folder / "tsa.cnf"),
                     "-queryfile", str(query_file), "-inkey", str(folder / "tsa.key"),
                     "-signer", str(folder / "tsa.pem"), "-out", str(reply_file)],
                    cwd=folder, capture_output=True)
                if answer.returncode != 0:
                    sys.stderr.write(answer.stderr.decode(errors="replace"))
                    self.send_error(500, "cannot timestamp")
                    return
                reply = reply_file.read_bytes()
            self.send_response(200)
            self.send_header("Content-Type", "application/timestamp-reply")
            self.send_header("Content-Length", str(len(reply)))
            self.end_headers()
            self.wfile.write(reply)

        def log_message(self, format, *args):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Authority)
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
