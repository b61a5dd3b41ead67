#!/usr/bin/env python3
# The stand-in analysis site of scripts/screenshots.sh. Usage: standin_site.py PORT_FILE
import http.server
import os
import sys
import urllib.parse

PAGE = """<html><head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>{name} - 姓名分析</title></head>
<body>
<div id="header">姓名分析</div>
<table id="analysis" width="100%" border="1" cellspacing="0" cellpadding="6">
<tr><th colspan="3" bgcolor="#f3e2c7">「{name}」的姓名分析</th></tr>
<tr><td width="20%">天格</td><td width="15%">17</td><td>刚强之数，意志坚定，可成大业</td></tr>
<tr><td>人格</td><td>23</td><td>旭日东升之数，名利双收（大吉）</td></tr>
<tr><td>地格</td><td>15</td><td>福寿之数，温和雅量，家庭美满（大吉）</td></tr>
<tr><td>外格</td><td>9</td><td>智慧过人，宜稳中求进</td></tr>
<tr><td>总格</td><td>37</td><td>权威显达之数，忠实热诚（吉）</td></tr>
<tr><td>三才配置</td><td>金火土</td><td>基础安定，身心健康</td></tr>
<tr><td>综合评分</td><td colspan="2"><b>92 分</b></td></tr>
<tr><td colspan="3"><font color="#888888">示例页面：本截图由本地测试服务器提供，并非真实的分析结果。</font></td></tr>
</table>
<div id="footer">页脚</div>
</body></html>
"""


class Site(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        url = urllib.parse.urlsplit(self.path)
        if url.path != "/xm/":
            self.send_error(404)
            return
        # The program sends the name as percent-encoded GBK.
        query = urllib.parse.parse_qs(url.query, encoding="gbk", errors="replace")
        name = query.get("q", [""])[0]
        body = PAGE.format(name=name).encode("gbk", errors="replace")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=gb2312")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


server = http.server.HTTPServer(("127.0.0.1", 0), Site)
# Written under another name and then renamed, so the port file never appears half written.
with open(sys.argv[1] + ".new", "w") as port_file:
    port_file.write(str(server.server_address[1]))
os.replace(sys.argv[1] + ".new", sys.argv[1])
server.serve_forever()
