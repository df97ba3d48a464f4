<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>ActionsMenu</name>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del 보내기</translation>
    </message>
    <message>
        <source>Lock Session</source>
        <translation>세션 잠금</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Ctrl+Esc 보내기</translation>
    </message>
    <message>
        <source>Send Clipboard As Keys</source>
        <translation>클립보드 내용 입력</translation>
    </message>
    <message>
        <source>Send Special Keys</source>
        <translation>특수 키 보내기</translation>
    </message>
</context>
<context>
    <name>ConfirmDlg</name>
    <message>
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>건너뛰기</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>모두 건너뛰기</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>계속</translation>
    </message>
</context>
<context>
    <name>ConfirmDlgRememberItem</name>
    <message>
        <source>Remember choice</source>
        <translation>선택 기억</translation>
    </message>
</context>
<context>
    <name>FenViewer::RfbHandler</name>
    <message>
        <source>lumov url is not valid</source>
        <translation>Lumov 링크가 잘못되었습니다</translation>
    </message>
    <message>
        <source>Not connected to XMPP server</source>
        <translation>XMPP 서버에 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Target sent unexpected answer</source>
        <translation>장치에서 예기치 않은 응답을 보냈습니다</translation>
    </message>
    <message>
        <source>Device is offline or inaccessible</source>
        <translation>장치가 오프라인이거나 액세스할 수 없습니다</translation>
    </message>
    <message>
        <source>Device rejected connection. Takeover again...</source>
        <translation>장치에서 연결을 거부했습니다. 원격 제어를 다시 시작하는 중...</translation>
    </message>
    <message>
        <source>Another viewer is already connected to target device</source>
        <translation>다른 뷰어가 이미 이 장치에 연결되어 있습니다</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>액세스가 거부되었습니다</translation>
    </message>
    <message>
        <source>Establishing connection...</source>
        <translation>연결을 설정하는 중...</translation>
    </message>
    <message>
        <source>Fen server connection error</source>
        <translation>FEN 서버 연결 오류</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
    <message>
        <source>Starting FEN session...</source>
        <translation>FEN 세션을 시작하는 중...</translation>
    </message>
</context>
<context>
    <name>FenViewerWindow</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Initializing</source>
        <translation>초기화 중</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt;키보드가 올바르게 작동하려면 &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent&quot;&gt;&lt;span style=&quot;font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&apos;보안 및 개인 정보 보호&apos;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot;font-size:12px; color:#ffffff;&quot;&gt; 패널에서 이 애플리케이션의 &apos;입력 모니터링&apos; 옵션을 켜세요. 이 설정은 애플리케이션을 다시 시작한 후에 적용됩니다.&lt;/span&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Current version of %1 doesn&apos;t support the format of TakeOver link provided.
Please update %1 or contact your administrator.</source>
        <translation>현재 버전의 %1에서는 제공된 링크의 형식을 지원하지 않습니다.
%1을(를) 업데이트하거나 관리자에게 문의하세요.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>연결 오류</translation>
    </message>
    <message>
        <source>Fen connection error</source>
        <translation>FEN 연결 오류</translation>
    </message>
    <message>
        <source>Target busy</source>
        <translation>장치 사용 중</translation>
    </message>
    <message>
        <source>Authentication failed</source>
        <translation>인증에 실패했습니다</translation>
    </message>
    <message>
        <source>Agent not connected to Xmpp</source>
        <translation>에이전트가 XMPP에 연결되어 있지 않습니다</translation>
    </message>
    <message>
        <source>Unexpected server error message</source>
        <translation>서버에서 예기치 않은 오류 메시지를 받았습니다</translation>
    </message>
    <message>
        <source>Connecting to device...</source>
        <translation>장치에 연결하는 중...</translation>
    </message>
    <message>
        <source>Connected in Peer-to-Peer mode</source>
        <translation>피어 투 피어 모드로 연결됨</translation>
    </message>
    <message>
        <source>Connected in Relay mode</source>
        <translation>릴레이 모드로 연결됨</translation>
    </message>
    <message>
        <source>Access deny</source>
        <translation>액세스가 거부되었습니다</translation>
    </message>
    <message>
        <source>Waiting for approval...</source>
        <translation>승인을 기다리는 중...</translation>
    </message>
    <message>
        <source>Checking device connection...</source>
        <translation>장치 연결을 확인하는 중...</translation>
    </message>
    <message>
        <source>A new version of %1 is available. In Vesk Manager go to Device List, select your&lt;br/&gt; computer and use the Takeover button to download and install the updated %2 version.</source>
        <translation>%1의 새 버전을 사용할 수 있습니다. Vesk Manager에서 장치 목록을 열고 이 컴퓨터를&lt;br/&gt; 선택한 다음 &apos;원격 제어&apos; 버튼을 사용하여 새 버전의 %2을(를) 다운로드하고 설치하세요.</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>P2P</source>
        <translation>P2P</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>릴레이</translation>
    </message>
    <message>
        <source>Device: </source>
        <translation>장치: </translation>
    </message>
    <message>
        <source>Status: </source>
        <translation>상태: </translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>연결 끊김</translation>
    </message>
    <message>
        <source>Connection: </source>
        <translation>연결: </translation>
    </message>
    <message>
        <source>Session Duration: </source>
        <translation>세션 시간: </translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>About</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Show Full Screen Window, Closed with F11 key</source>
        <translation>전체 화면으로 표시(F11 키로 종료)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 중지</translation>
    </message>
    <message>
        <source>Send Ctrl</source>
        <translation>Ctrl 보내기</translation>
    </message>
    <message>
        <source>Send Alt</source>
        <translation>Alt 보내기</translation>
    </message>
    <message>
        <source>Send Ctrl+Alt+Del</source>
        <translation>Ctrl+Alt+Del 보내기</translation>
    </message>
    <message>
        <source>Send Ctrl+Esc</source>
        <translation>Ctrl+Esc 보내기</translation>
    </message>
    <message>
        <source>Send Clipboard As Text</source>
        <translation>클립보드를 텍스트로 보내기</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <translation>너비에 맞추기</translation>
    </message>
    <message>
        <source>Fit image to Window Width</source>
        <translation>이미지를 창 너비에 맞추기</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <translation>높이에 맞추기</translation>
    </message>
    <message>
        <source>Fit To Origin</source>
        <translation>원래 크기</translation>
    </message>
    <message>
        <source>Keep Target Size</source>
        <translation>장치 화면 크기 유지</translation>
    </message>
    <message>
        <source>Wait for Connection</source>
        <translation>연결 대기 중</translation>
    </message>
</context>
<context>
    <name>HalfTransparentNotificationBox</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;For the keyboard to work correctly, you should enable &amp;quot;Input Monitoring&amp;quot; option for the application at the &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&amp;quot;Security &amp;amp; Privacy&amp;quot;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; panel. This setting will take effect after you restart the application.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt;키보드가 올바르게 작동하려면 &lt;/span&gt;&lt;a href=&quot;x-apple.systempreferences:com.apple.preference.security&quot;&gt;&lt;span style=&quot; font-size:12px; text-decoration: underline; color:#0068da;&quot;&gt;&apos;보안 및 개인 정보 보호&apos;&lt;/span&gt;&lt;/a&gt;&lt;span style=&quot; font-size:12px; color:#ffffff;&quot;&gt; 패널에서 이 애플리케이션의 &apos;입력 모니터링&apos; 옵션을 켜세요. 이 설정은 애플리케이션을 다시 시작한 후에 적용됩니다.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>Localizer</name>
    <message>
        <source>English</source>
        <translation>한국어</translation>
    </message>
</context>
<context>
    <name>MultiScreenMenu</name>
    <message>
        <source>Switch Screen</source>
        <translation>화면 전환</translation>
    </message>
    <message>
        <source>All monitors</source>
        <translation>모든 모니터</translation>
    </message>
    <message>
        <source>Monitor %1</source>
        <translation>모니터 %1</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Use 256 Colors</source>
        <translation>256색 사용</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (choose when screen colors are few)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;트래픽 감소(화면 색상 수가 적을 때 선택)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Use CopyRect Decoding</source>
        <translation>CopyRect 디코딩 사용</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Less traffic option (usually allow)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;트래픽 감소(일반적으로 사용 권장)&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Picture Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Poor</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;Better quality videos are bigger in size. It takes more time and internet traffic to upload/download them.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;table&gt;&lt;tr&gt;&lt;td&gt;화질이 높을수록 데이터 크기가 커져 업로드/다운로드에 더 많은 시간과 인터넷 트래픽이 필요합니다.&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Compression Level</source>
        <translation>압축 수준</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>낮음</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;Low compression reduces client CPU load but &lt;br/&gt;increases upload/download time and internet traffic.&lt;/li&gt;&lt;li&gt;High compression increases client CPU load but&lt;br/&gt;reduces upload/download time and internet traffic.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;body&gt;&lt;ul style=&quot;margin-left: -32px;&quot;&gt;&lt;li&gt;압축 수준이 낮으면 클라이언트 CPU 부하가 줄지만 &lt;br/&gt;업로드/다운로드 시간과 인터넷 트래픽이 늘어납니다.&lt;/li&gt;&lt;li&gt;압축 수준이 높으면 클라이언트 CPU 부하가 늘지만&lt;br/&gt;업로드/다운로드 시간과 인터넷 트래픽이 줄어듭니다.&lt;/li&gt;&lt;/ul&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>High</source>
        <translation>높음</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>Enable Audio</source>
        <translation>오디오 사용</translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Scaled</source>
        <translation>크기 조정</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>원래 크기</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Best Fit</source>
        <translation>최적 크기</translation>
    </message>
</context>
</TS>
