# Sourced by the scripts that play against a vantrel-server: starts the server named by $2 in a new folder, which
# `folder` names, and sets `url` to it. Both go when the script exits.
folder=$(mktemp -d)
mkdir "$folder/server"
"$2" --data "$folder/server" --listen 127.0.0.1:0 >"$folder/listening" &
pid=$!
trap 'kill $pid; wait $pid 2>/dev/null || true; rm -rf "$folder"' EXIT
for _ in $(seq 100); do
    grep -q '^Listening on ' "$folder/listening" && break
    sleep 0.1
done
url=http://$(sed -n 's/^Listening on //p' "$folder/listening")
